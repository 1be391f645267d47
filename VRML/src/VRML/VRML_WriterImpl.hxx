#ifndef _VRML_WriterImpl_HeaderFile
#define _VRML_WriterImpl_HeaderFile

#include <Base_Writer_Private.hxx>
#include <VRML_WriterParameters.hxx>
#include <X3DBase_Document.hxx>

namespace velto {
namespace internal {

//! The VRML writer's side of the common writer: the model becomes an X3D
//! document of polygonal shapes, which WriteFile formats.
class VELTO_EXPORT VRML_WriterImpl : public Base_Writer_Private
{
public:
    //! False when the model gives no scene.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;
    //! Keeps theDocument; false for a null one.
    bool Transfer (const opencascade::handle<X3DBase_Document>& theDocument);
    //! False before a successful transfer, for a failed stream, and when
    //! writing fails.
    bool WriteFile (std::ostream& theStream) override;
    //! The same into the file thePath, whose folder the texture files
    //! written are named from (copied beside it).
    bool WriteFile (const Base_UTF16String& thePath) override;

    const VRML_WriterParameters& Parameters() const { return myParameters; }
    VRML_WriterParameters&       Parameters() { return myParameters; }

private:
    VRML_WriterParameters                 myParameters;
    opencascade::handle<X3DBase_Document> myDocument;
    std::string                           myPath; //!< the file written, while it is (UTF-8)
};

} // namespace internal
} // namespace velto

#endif
