#pragma once

#include "mvc/MediatorOf.h"
#include "runtime/Bitmap.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"

#include <memory>

namespace vorlix {

// Puts the editor's requests on the bus under the same types, with the photo callback for GET_IMAGE;
// clears the sticker selection on "ERROR" and closes the category list on "RETURN_BUTTON_PRESSED".
class MediatorViewCreateVorlix : public mvc::MediatorOf<ViewCreateVorlix> {
public:
    void onRegister() override;

private:
    void _putImage(const std::shared_ptr<runtime::Bitmap>& bitmap);
};

} // namespace vorlix
