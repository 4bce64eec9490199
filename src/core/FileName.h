#pragma once
// File names as the system holds them: bytes, usually but not always UTF-8. A name read
// from the system (command line, folder listing, environment) becomes a QString without
// loss, and turns back into the very same bytes when a file is opened by it. Valid UTF-8
// reads as the text it is; each byte that is not part of a valid UTF-8 sequence becomes
// the lone surrogate U+DC80 + (byte - 0x80), which no valid UTF-8 text can hold.
// Qt's own conversion (QFile::encodeName/decodeName) replaces such bytes and cannot reach
// the file again, so every name we hold goes through these functions instead.

#include <QByteArray>
#include <QString>

// The QString of a name the system gives.
QString DecodeFileName(const QByteArray& bytes);
QString DecodeFileName(const char* bytes);

// The bytes the system knows the file by. Inverse of DecodeFileName: for every byte string
// b, EncodeFileName(DecodeFileName(b)) == b.
QByteArray EncodeFileName(const QString& name);

// Whether name holds bytes that are not UTF-8 (and so cannot be written as XML text).
bool HasRawBytes(const QString& name);

// The text for a person to read: each raw byte shows as U+FFFD. Other text passes unchanged,
// so any message that may quote a file name can go through it.
QString ReadableText(const QString& text);

// The name made absolute against the current folder, with "." and ".." resolved, without
// passing through Qt's lossy conversion.
QString AbsoluteFileName(const QString& name);

// The absolute folder the named file is in, without a trailing "/" (except for "/").
QString FolderOfFile(const QString& name);
