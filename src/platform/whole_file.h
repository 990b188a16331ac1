#pragma once
// Reading a small file whole and replacing a file whole.
//
//     std::string bytes;
//     std::string why = q::ReadWholeFile(path, bytes, 16 << 20);
//     why = q::ReplaceFileWhole(path, bytes);   // "" when done
//
// ReplaceFileWhole writes a temporary file in the same folder, flushes it to
// the disk and renames it over the old file, so that the old file stays
// whole until the new one is complete; a folder that would refuse the
// rename is refused before anything is written there, on any later failure
// the temporary file is removed (where the folder no longer lets it be,
// the standard error says which file stays) and the answer is the reason.
// Through a symbolic link the file the link points to is replaced, in its
// own folder, and the link is kept; a name that stands for anything but a
// regular file (a folder, a device, a named pipe, a socket) is refused and
// left as it is, and so is
// a file the user may not write ("Permission denied"), checked on the very
// file examined, opened without following a link.  The new file keeps the
// old one's permissions, without the set-user and set-group ID bits that
// writing a file clears, its access control list where the file system
// keeps one and, where the user may give them, its owner and group; where
// the group cannot be given, the group the new file gets has none of the
// old group's rights.  A new file gets the permissions and access control
// list a file made in its folder gets: the folder's default list where it
// has one, else the permissions the user's mask allows.  Both files the
// user names a place for, the case file and the PDF file, are saved
// through it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace q {

// "" and the bytes, or the reason: a file larger than maxBytes is refused,
// and so is anything but a regular file ("it is a folder", "it is not a
// regular file"), which is never opened.
std::string ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

std::string ReplaceFileWhole(const std::string& path, std::string_view bytes);

// Makes a write past the user's file size limit fail with "File too large"
// instead of the system ending the program on its signal; called once at
// start-up.
void IgnoreFileSizeSignal();

// "" when ReplaceFileWhole may go on to write `path`: a regular file the
// user may write, through any links, or no file yet, in a folder that is
// there and in which the user may make the new file and rename it over
// the old one (in a folder where only owners may remove files, the sticky
// bit, the file or the folder must be the user's, unless the user may act
// for any owner; an append-only folder lets no file be replaced); else the
// reason the save would fail for, the same words ("Permission denied" for
// a folder the user may not write, "Operation not permitted" for another
// user's file in a sticky folder, an append-only folder or an immutable
// file).  Nothing but a regular file is opened (for output, without
// emptying it), so a named pipe or a device is never waited on.  A save asks before it replaces a file only once this is "".
std::string WhyNotReplaceable(const std::string& path);

// For tests: `step` runs in ReplaceFileWhole and WhyNotReplaceable after
// the file is examined and before it is opened, where another program
// could put a file of its own in its place; an empty step for none.
void SetStepBetweenLookAndOpen(std::function<void()> step);

}  // namespace q
