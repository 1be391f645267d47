#include <ModelData_ModelFormatter.hxx>

#include <Base_Helper.hxx>

namespace velto {
namespace internal {

ModelData_ModelFormatter::ModelData_ModelFormatter()
: myModelGuid()
{
    myTextures.SetTextureDirectory (Base_UTF16String ("Textures/"));
}

ModelData_ModelFormatter::~ModelData_ModelFormatter()
{
}

bool ModelData_ModelFormatter::OpenFile (const Base_UTF16String& thePath)
{
    Base_Helper::FileDir (thePath, myOutputDirectory);
    return DoOpenFile (thePath);
}

bool ModelData_ModelFormatter::CloseFile()
{
    // A file that could not be written must not pass for a saved one.
    const bool isWritten = DoCloseFile();
    const bool isCopied = myTextures.CopyTexturesTo (myOutputDirectory);
    return isWritten && isCopied;
}

} // namespace internal
} // namespace velto
