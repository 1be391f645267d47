/*
 * Writes a model in two steps that share myMapper. Transfer of a model makes a Y-up X3D document
 * and passes it to the other Transfer, which pastes it through a new X3DXml_WMapper into XML in
 * memory. WriteFile then sets the texture URLs and stores that XML, so it needs a successful
 * Transfer before it.
 */
#include <X3D_Writer_Private.hxx>

#include <Base_Logger.hxx>
#include <Base_TemporaryFile.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_UpAxis.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_TextureReferences.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelData_XmlFormatHelper.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_FiniteValues.hxx>
#include <X3DXml_WMapper.hxx>

#include <cerrno>

namespace velto {
namespace internal {

X3D_Writer_Private::X3D_Writer_Private()
{}

X3D_Writer_Private::~X3D_Writer_Private()
{}

bool X3D_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // X3D is +Y up by its viewing conventions; the model is Z up.
    return Transfer (ModelAlgo_UpAxis::YUpPolyDocument (theModel, theFilter, myProgressStatus, *myParameters.Impl(),
                                                        myParameters.SaveViewpoint()));
}

bool X3D_Writer_Private::Transfer (const opencascade::handle<X3DBase_Document>& theDocument)
{
    // Dropped first, so that after a failed transfer WriteFile has nothing to write, not even the
    // result of an earlier one.
    myMapper.Nullify();
    if (theDocument.IsNull()) {
        return false;
    }
    NewRWInfo();
    const opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
    // The options must be set before Paste, which does the conversion. With metres as the unit,
    // 1000 mm is written as 1.
    aMapper->UnitCoef                                 = myParameters.Impl()->UnitCoef();
    aMapper->WriteTextures                            = myParameters.WriteTextures();
    aMapper->SharePoints                              = true;
    aMapper->PortableNames                            = true;
    aMapper->Status                                   = &myProgressStatus;
    myMapper                                          = aMapper;
    const X3DBase_FiniteValues::Scope aNumbers ("X3D");
    aMapper->Paste (theDocument);
    ModelG_WriterHelper::ReportUnwrittenTextures (aMapper->LeftOutTextures, "X3D", "textures are written with VELTO_WRITE_TEXTURES=1");
    // Stopped on the way (Ctrl+C): the document is not the model's.
    if (aMapper->IsCanceled()) {
        myMapper.Nullify();
        return false;
    }
    return true;
}

bool X3D_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (myMapper.IsNull()) {
        return false;
    }
    // Written textures are copied beside the file (named by their paths
    // from its folder where they cannot be).
    if (!myMapper->TextureUrls.empty()) {
        // The URLs depend on the folder of the output file, so they are set here and not in
        // Transfer; writing to another path sets them again.
        ModelG_TextureReferences aReferences (thePath.ToUTF8().Data(), true, "X3D writer");
        for (auto& anUrl : myMapper->TextureUrls) {
            anUrl.first.setAttribute ("url", LDOMString (aReferences.Reference (anUrl.second).c_str()));
        }
    }
    bool isWritten   = false;
    int  aWriteErrno = 0;
    {
        ModelData_XmlFormatHelper::FileWrapper aFile;
        if (!aFile.OpenFile (thePath)) {
            VELTO_LOG_ERROR ("X3D writer: cannot create the file " << thePath);
            return false;
        }
        isWritten   = aFile.WriteToFile (myMapper->Document());
        // Taken right after the write, before closing the file can change errno. The block ends
        // aFile before the output is discarded below.
        aWriteErrno = errno;
    }
    if (!isWritten) {
        VELTO_LOG_ERROR ("X3D writer: cannot write the file " << thePath << " (" << Base_TemporaryFile::WriteFailure (aWriteErrno, thePath.ToUTF8().Data()) << ")");
        DiscardOutput (thePath);
    }
    return isWritten;
}

} // namespace internal
} // namespace velto
