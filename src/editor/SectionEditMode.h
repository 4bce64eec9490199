#pragma once
// How the section editor dialog is opened: New for a section just placed on a track (the
// duration can be typed and a name is required), Edit for a section that already exists.

enum class TSectionEditMode
{
    New,
    Edit
};
