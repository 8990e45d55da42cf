#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ka {

// Reads a whole file from outside the game, refusing anything but a regular file of bounded size:
// a directory, a device or a FIFO is never opened for reading (so nothing blocks or runs on
// without end), and a file past the bound is not read at all.
class RegularFile {
public:
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    struct Contents {
        Status status = Status::Failed;
        std::string bytes;
        // Why it was not read, in a few words ("is a directory", "Permission denied" ...).
        std::string problem;
    };

    // followLinks false refuses a symbolic link as not regular, whatever it points to.
    static Contents read(const std::filesystem::path& file, std::size_t maxBytes, bool followLinks = true);

    // Writes the bytes as the whole file (an output the user named: created or truncated), every
    // write and the close checked, so that a full disk or a file-size limit is never taken for
    // success. Empty when all of it was written; otherwise why not, in a few words.
    static std::string write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace ka
