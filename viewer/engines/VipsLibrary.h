// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GLib, under libvips, names members "signals", which Qt defines as a word
// of its own: libvips comes before any Qt header.
#include <vips/vips.h>

#include <string>

// The functions of libvips the viewer calls, without the "vips_" of their
// names.
#define SKINVIEW_VIPS_FUNCTIONS(F)                                                                                     \
    F(init)                                                                                                            \
    F(error_buffer)                                                                                                    \
    F(error_clear)                                                                                                     \
    F(cache_set_max)                                                                                                   \
    F(source_new_from_file)                                                                                            \
    F(image_new_from_source)                                                                                           \
    F(image_get_typeof)                                                                                                \
    F(image_get_interpretation)                                                                                        \
    F(image_get_width)                                                                                                 \
    F(image_get_height)                                                                                                \
    F(image_get_bands)                                                                                                 \
    F(image_get_format)                                                                                                \
    F(image_get_n_pages)                                                                                               \
    F(image_get_int)                                                                                                   \
    F(image_get_array_int)                                                                                             \
    F(image_get_orientation_swap)                                                                                      \
    F(image_hasalpha)                                                                                                  \
    F(image_set_progress)                                                                                              \
    F(image_set_kill)                                                                                                  \
    F(image_write_to_memory)                                                                                           \
    F(autorot)                                                                                                         \
    F(icc_transform)                                                                                                   \
    F(resize)                                                                                                          \
    F(thumbnail_source)                                                                                                \
    F(crop)                                                                                                            \
    F(colourspace)                                                                                                     \
    F(extract_band)                                                                                                    \
    F(cast)

// libvips, with the hundred libraries beneath it, would take a third of
// skinview's start-up if it were linked: it is loaded the first time a
// page needs it, and started once for the process. Its functions are
// called through this table, with the types of its own header.
struct VipsLibrary {
#define SKINVIEW_VIPS_MEMBER(name) decltype(&::vips_##name) name = nullptr;
    SKINVIEW_VIPS_FUNCTIONS(SKINVIEW_VIPS_MEMBER)
#undef SKINVIEW_VIPS_MEMBER

    // The library, ready to use; nullptr with `error` set when it cannot be
    // loaded or does not start (and every call after says the same).
    static const VipsLibrary* Load(std::string& error);
    // The library once Load has succeeded.
    static const VipsLibrary& Loaded();

    // What libvips said went wrong last (its first line), taken out of its
    // buffer.
    std::string TakeError() const;
};
