/*
 * Stores a file texture's path beside the type and parameters kept by its base class, and reports
 * each path it is given, by constructor or setter, to Base_ReadFiles.
 */
#ifndef _ModelData_FileTextureImpl_HeaderFile
#define _ModelData_FileTextureImpl_HeaderFile

#include <Base_ReadFiles.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_TextureImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_FileTextureImpl : public ModelData_TextureImpl
{
public:
    // Leaves the path empty and reports nothing.
    ModelData_FileTextureImpl() {}
    ModelData_FileTextureImpl (const Base_UTF16String&            thePath,
                               ModelData_TextureType              theType,
                               const ModelData_TextureParameters& theParameters)
        : ModelData_TextureImpl (theType, theParameters), myFilePath (thePath)
    {
        // A file the model names is one the run's own files never replace.
        Base_ReadFiles::Note (thePath.ToUTF8().Data());
    }

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_TextureVisitor& theVisitor) override;

    // The reference is valid only while this object lives; the handle's FilePath() returns a copy
    // instead.
    const Base_UTF16String& FilePath() const { return myFilePath; }
    void SetFilePath (const Base_UTF16String& thePath)
    {
        myFilePath = thePath;
        // Repeats the constructor's report, since a path may arrive only now, as when the handle's
        // SetFilePath() starts from a null handle.
        Base_ReadFiles::Note (thePath.ToUTF8().Data());
    }

private:
    Base_UTF16String myFilePath;
};

} // namespace internal
} // namespace velto

#endif
