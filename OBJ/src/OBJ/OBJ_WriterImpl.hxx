#ifndef _OBJ_WriterImpl_HeaderFile
#define _OBJ_WriterImpl_HeaderFile

#include <Base_Writer_Private.hxx>
#include <ModelData_Model.hxx>
#include <OBJ_WriterParameters.hxx>

namespace velto {
namespace internal {

//! The OBJ writer's side of the common writer: gives B-rep-only parts
//! polygons in Transfer and writes the OBJ text and its MTL library, whose
//! path follows from the OBJ path (so a caller's stream is not written).
class VELTO_EXPORT OBJ_WriterImpl : public Base_Writer_Private
{
public:
    OBJ_WriterImpl();
    ~OBJ_WriterImpl() override;

    //! Meshes the accepted parts that have a B-rep but no polygons (the
    //! model keeps the new representations) and loads every representation
    //! to be written. False for a model without roots.
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! The OBJ file and the MTL file beside it (same name, ".mtl"). False
    //! without a transfer, when the file cannot be written, or when
    //! cancelled; a file written only in part is removed.
    bool WriteFile (const Base_UTF16String& thePath) override;
    using Base_Writer_Private::WriteFile;

    //! Writes to an open stream with the MTL path computed by WriteFile.
    bool DoWriteFile (std::ostream& theStream);

    const OBJ_WriterParameters& Parameters() const { return myParameters; }
    OBJ_WriterParameters&       Parameters() { return myParameters; }

    const Base_UTF16String& MtlPath() const { return myMtlPath; }

    //! The MTL path of an OBJ path: its folder, its name without the last
    //! extension, and ".mtl".
    static Base_UTF16String MtlPathOf (const Base_UTF16String& thePath);

private:
    OBJ_WriterParameters myParameters;
    ModelData_Model      myModel;
    bool                 myHasModel;
    Base_UTF16String     myMtlPath;
};

} // namespace internal
} // namespace velto

#endif
