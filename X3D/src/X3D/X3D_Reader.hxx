#ifndef _X3D_Reader_HeaderFile
#define _X3D_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <X3D_ReaderParameters.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class X3DBase_Document;

//! Reads X3D XML into the model (ReadFile, then Transfer); the kit's own
//! X3D files and the debug saver's come back this way.
class VELTO_EXPORT X3D_Reader : public Base_Reader
{
public:
    //! A reader with default parameters (file lengths in metres).
    X3D_Reader();

    const X3D_ReaderParameters& Parameters() const;
    X3D_ReaderParameters&       Parameters();

    //! The X3D document read instead of a model; false (and a null
    //! document) without a read file or when it gives no document.
    bool Transfer (opencascade::handle<X3DBase_Document>& theDocument);
    using Base_Reader::Transfer;
};

} // namespace internal
} // namespace velto

#endif
