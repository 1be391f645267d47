#include <TornavellGui_AISInteractiveObjectOwner.hxx>

namespace velto {

IMPLEMENT_STANDARD_RTTIEXT (TornavellGui_AISInteractiveObjectOwner, Standard_Transient)

} // namespace velto
