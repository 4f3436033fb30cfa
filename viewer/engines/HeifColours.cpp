// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/HeifColours.h"

#include "viewer/engines/ColourTransform.h"

#include <libheif/heif.h>

#include <memory>

namespace {

// These deleters let unique_ptr free each libheif object on every early return below.
struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct NclxDeleter {
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

// The power a transfer characteristic encodes with, kSrgbCurve for sRGB's
// curve; negative for those not mapped.
double EncodingGamma(heif_transfer_characteristics transfer)
{
    switch (transfer) {
    case heif_transfer_characteristic_IEC_61966_2_1:
        return ColourProfiles::kSrgbCurve;
    // BT.709 and its kin are shown like sRGB, as displays show them.
    case heif_transfer_characteristic_ITU_R_BT_709_5:
    case heif_transfer_characteristic_ITU_R_BT_601_6:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_10bit:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_12bit:
    case heif_transfer_characteristic_unspecified:
        return ColourProfiles::kSrgbCurve;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M:
        // The encoding power is the inverse of the display gamma: 2.2 for System M, 2.8 for System
        // B/G.
        return 1 / 2.2;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G:
        return 1 / 2.8;
    case heif_transfer_characteristic_linear:
        return 1.0;
    default:
        // Negative tells ReadHeifNclxProfile to give no profile for this transfer.
        return -1;
    }
}

} // namespace

std::vector<uint8_t> ReadHeifNclxProfile(const std::filesystem::path& path, int index)
{
    const std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    if (!context || heif_context_read_from_file(context.get(), path.c_str(), nullptr).code != heif_error_Ok)
        return {};
    const int count = heif_context_get_number_of_top_level_images(context.get());
    // `index` counts top-level images in the order libheif lists their IDs below.
    if (index < 0 || index >= count)
        return {};
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_context_get_list_of_top_level_image_IDs(context.get(), ids.data(), count);
    heif_image_handle* raw = nullptr;
    if (heif_context_get_image_handle(context.get(), ids[static_cast<size_t>(index)], &raw).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image_handle, HandleDeleter> handle(raw);
    heif_color_profile_nclx* nclxRaw = nullptr;
    // A file without an nclx box either fails this call or leaves the pointer null; both give an
    // empty result.
    if (heif_image_handle_get_nclx_color_profile(handle.get(), &nclxRaw).code != heif_error_Ok || !nclxRaw)
        return {};
    const std::unique_ptr<heif_color_profile_nclx, NclxDeleter> nclx(nclxRaw);
    const double gamma = EncodingGamma(nclx->transfer_characteristics);
    const bool srgbPrimaries = nclx->color_primaries == heif_color_primaries_ITU_R_BT_709_5
        || nclx->color_primaries == heif_color_primaries_unspecified;
    // BT.709-family transfers map to the sRGB curve. So BT.709 or unspecified primaries with any
    // of those transfers come out empty, as do unmapped transfers.
    if (gamma < 0 || (srgbPrimaries && gamma == ColourProfiles::kSrgbCurve))
        return {};
    // Any other mix gets a profile from the box's own chromaticities and the mapped power. For
    // example, BT.2020 primaries with the BT.709 transfer give BT.2020 primaries on the sRGB
    // curve.
    return ColourProfiles::FromChromaticities(
        { nclx->color_primary_white_x, nclx->color_primary_white_y, nclx->color_primary_red_x,
            nclx->color_primary_red_y, nclx->color_primary_green_x, nclx->color_primary_green_y,
            nclx->color_primary_blue_x, nclx->color_primary_blue_y },
        gamma);
}
