/*
 * Forwards to the X3D_Reader_Private that the constructor gives to Base_Reader; the parsed text
 * and the parameters live there.
 */
#include <X3D_Reader.hxx>

#include <X3D_Reader_Private.hxx>

namespace velto {
namespace internal {

X3D_Reader::X3D_Reader()
: Base_Reader (new X3D_Reader_Private())
{}

const X3D_ReaderParameters& X3D_Reader::Parameters() const
{
    // The cast is unchecked and relies on the constructor's choice of private class.
    return static_cast<const X3D_Reader_Private&> (*Private()).Parameters();
}

X3D_ReaderParameters& X3D_Reader::Parameters()
{
    return static_cast<X3D_Reader_Private&> (*Private()).Parameters();
}

bool X3D_Reader::Transfer (opencascade::handle<X3DBase_Document>& theDocument)
{
    return static_cast<X3D_Reader_Private&> (*Private()).Transfer (theDocument);
}

} // namespace internal
} // namespace velto
