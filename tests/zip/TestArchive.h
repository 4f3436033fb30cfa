// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/zip/ScratchFolder.h"
#include "zip/ZipWriter.h"

#include <cstddef>
#include <string>
#include <vector>

// `n` bytes of text that deflates well.
std::string Prose(std::size_t n);

// Writes an archive of `entries` into `scratch` as `name`; its path.
std::string WriteArchive(const ScratchFolder& scratch, const std::string& name, std::vector<ZipWriter::Entry> entries);
