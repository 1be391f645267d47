/*
 * Writes a scene to a file as FBX, Collada or DXF and answers whether a complete file is there. It
 * first points the scene's textures at paths that suit the output, then opens the file, fills in
 * the document's author and comment, and hands the model to the writer of the format. Progress and
 * cancelling go through the same status for all formats. Failure inside the writing block ends in
 * one place, where the file is removed.
 */
#include <FBXWM_Formatter.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_ProgressScope.hxx>
#include <FBXBase_Error.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Progress.hxx>
#include <FBXWM_BinaryWriter.hxx>
#include <FBXWM_ColladaWriter.hxx>
#include <FBXWM_DXFWriter.hxx>
#include <FBXWM_RecordMaker.hxx>
#include <FBXWM_TextWriter.hxx>
#include <FBX_WriterParameters.hxx>
#include <ModelG_TextureReferences.hxx>

#include <boost/filesystem/operations.hpp>

namespace velto {
namespace internal {

FBXWM_Formatter::FBXWM_Formatter (const Base_ProgressStatus& theStatus, const FBX_WriterParameters* theParameters)
: myStatus (theStatus), myParameters (theParameters)
{}

std::string FBXWM_Formatter::Comment()
{
    return "Converted with " + FBXWM_RecordMaker::Creator();
}

bool FBXWM_Formatter::Format (const Base_UTF16String& thePath, FBXBase_Model& theModel, OutputFormat theFormat)
{
    Base_ProgressScope aScope (myStatus, -1.f);
    if (!myParameters) {
        return false;
    }
    // Checked before the model or the disk is touched.
    if (theFormat != FBX && theFormat != Collada && theFormat != DXF) {
        VELTO_LOG_ERROR ("FBX: unknown output format " << static_cast<int> (theFormat));
        return false;
    }
    // The DXF writer names no textures, so for it the model's paths stay as they are.
    if (theFormat != DXF) {
        // The texture files as the output's reader finds them: the file's
        // own path, and by its path from the output's folder (or copied
        // beside it, with the setting that writes textures). The path the
        // model holds stays in FileName, so that a second output of the
        // scene names the same files.
        ModelG_TextureReferences aReferences (thePath.ToUTF8().Data(), myParameters->WriteTextures(),
                                              theFormat == Collada ? "Collada writer" : "FBX writer");
        for (size_t i = 0; i < theModel.ObjectCount(); ++i) {
            FBXBase_Object* anObject = theModel.Object (i);
            if (!anObject || anObject->GetKind() != FBXBase_Object::FileTextureKind) {
                continue;
            }
            FBXBase_FileTexture& aTexture = static_cast<FBXBase_FileTexture&> (*anObject);
            // The relative name serves only when there is no full one. A texture with neither is
            // left alone.
            const std::string    aSource  = aTexture.GetFileName().empty() ? aTexture.GetRelativeFileName() : aTexture.GetFileName();
            if (!aSource.empty()) {
                aTexture.SetFileName (ModelG_TextureReferences::Absolute (aSource));
                aTexture.SetRelativeFileName (aReferences.Reference (aSource));
            }
        }
    }
    const int  aVersion = FBX_WriterParameters::FileVersion (myParameters->FBXVersion());
    const bool isText   = myParameters->IsText();
    bool       isWritten = false;
    {
        // The enclosing block ends the stream's life before the removal below, because some
        // platforms refuse to delete an open file.
        Base_OFStream aFile (thePath);
        if (!aFile.IsOpen()) {
            VELTO_LOG_ERROR ("FBX: cannot write " << thePath);
            return false;
        }
        // Changes the model itself, and has to come before the writers run, since they read it
        // from there.
        FBXBase_DocumentInfo& aDocument = *theModel.GetDocumentInfo();
        aDocument.myAuthor              = myParameters->Author().ToUTF8().String();
        aDocument.myComment             = Comment();

        const Base_ProgressStatus&         aStatus   = myStatus;
        // The writers count from 0 to 1, the status from 0 to 100: 0.45 is reported as 45. A false
        // answer tells the writer to stop.
        const std::function<bool (double)> aProgress = [&aStatus] (double theShare) {
            return FBXBase_Progress::Report (aStatus, static_cast<float> (100.0 * theShare));
        };
        try {
            // If already canceled, no writer is started, isWritten stays false and the file just
            // opened is removed.
            if (FBXBase_Progress::Report (aStatus, 0.f)) {
                if (theFormat == DXF) {
                    isWritten = FBXWM_DXFWriter().Write (theModel, aFile.Stream(), aProgress);
                } else if (theFormat == Collada) {
                    // Takes the status itself instead of the callback, as it has no steps of its
                    // own to report.
                    isWritten = FBXWM_ColladaWriter().Write (theModel, aFile.Stream(), &aStatus);
                } else {
                    FBXBase_Record    aRoot;
                    FBXWM_RecordMaker aMaker (theModel, aVersion, !isText);
                    // Builds the records in memory first; the text and the binary writer both
                    // start from aRoot.
                    aMaker.Make (aRoot);
                    if (isText) {
                        isWritten = FBXWM_TextWriter (aVersion).Write (aRoot, aFile.Stream(), aProgress);
                    } else {
                        isWritten = FBXWM_BinaryWriter (aVersion, myParameters->Impl()->myConcurrency).Write (aRoot, aFile.Stream(), aProgress);
                    }
                }
                // Flushed before good() is asked, since a full disk may show only when buffered
                // bytes go out. 100 is reported only after both checks pass.
                aFile.Stream().flush();
                isWritten = isWritten && aFile.Stream().good() && FBXBase_Progress::Report (aStatus, 100.f);
            }
        } catch (const FBXBase_Error& anError) {
            VELTO_LOG_ERROR (anError.what());
            isWritten = false;
        } catch (const std::bad_alloc&) {
            VELTO_LOG_ERROR ("FBX: not enough memory to write the file");
            isWritten = false;
        }
    }
    if (!isWritten) {
        // A failed or cancelled export leaves no half file behind.
        boost::system::error_code anError;
        // The overload with an error code does not throw, so a file that cannot be removed still
        // ends in a plain false.
        boost::filesystem::remove (Base_BoostHelper::ToBoostPath (thePath), anError);
    }
    return isWritten;
}

} // namespace internal
} // namespace velto
