#ifndef _VRML_ReaderImpl_HeaderFile
#define _VRML_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <VRML_ReaderParameters.hxx>
#include <X3DBase_Document.hxx>

namespace velto {
namespace internal {

//! The VRML reader's side of the common reader: the version check, the
//! parse into an X3D document, and on Transfer the conversion of its
//! polygon sets and lengths and the scene added to the model.
class VELTO_EXPORT VRML_ReaderImpl : public Base_Reader_Private
{
public:
    VRML_ReaderImpl();

    //! False when the header is not "#VRML V2.0", the file cannot be read or
    //! nests too deep; a document read before stays.
    bool ReadFile (const Base_UTF16String& thePath) override;
    using Base_Reader_Private::ReadFile;
    //! Adds the scene read as new roots; false without a document.
    bool Transfer (ModelData_Model& theModel) override;

    const VRML_ReaderParameters& Parameters() const { return myParameters; }
    VRML_ReaderParameters&       Parameters() { return myParameters; }

private:
    VRML_ReaderParameters                   myParameters;
    opencascade::handle<X3DBase_Document>   myDocument;
    //! The document's polygon sets converted and its lengths scaled (by this
    //! coefficient): a later Transfer adds the same scene, not a second scaling.
    bool                                    myIsConverted = false;
    double                                  myScaledBy    = 1.;
};

} // namespace internal
} // namespace velto

#endif
