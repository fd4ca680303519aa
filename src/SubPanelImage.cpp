/*
 * Gives the image its "subPanelBackground" texture, with no nine-slice grid set here.
 */
#include "SubPanelImage.hpp"

#include "display/UiKitServices.hpp"

namespace game {

SubPanelImage::SubPanelImage() : Image(UiKitServices::texture("subPanelBackground")) {}

} // namespace game
