#pragma once
// The settings password. Stored as an Argon2id hash in libsodium's text form
// ("$argon2id$..."), of the password with ASCII a-z folded to A-Z (other letters, Polish
// ones too, keep their case). A stored value not in hash form is a password written by an
// older store and is compared as plain text with the same folding. Never log the password.

#include <QString>

// Empty only when hashing failed (libsodium unavailable, memory exhausted): never store that.
QString HashPassword(const QString& password);
bool IsPasswordHash(const QString& stored);
// An empty stored value means no password: everything matches.
bool CheckPassword(const QString& typed, const QString& stored);
