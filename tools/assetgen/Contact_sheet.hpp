// A contact sheet of every picture the generator made, labelled, for a person to judge the look.
#pragma once

#include <filesystem>

namespace assetgen {

// Reads the PNGs of the table back from `res` and writes `res`/contact-sheet.png.
bool write_contact_sheet(const std::filesystem::path& res);

} // namespace assetgen
