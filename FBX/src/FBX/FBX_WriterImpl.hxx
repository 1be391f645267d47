#ifndef _FBX_WriterImpl_HeaderFile
#define _FBX_WriterImpl_HeaderFile

#include <Base_Writer_Private.hxx>
#include <FBX_WriterParameters.hxx>
#include <FBXWM_Formatter.hxx>

#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! The FBX writer's side of the common writer, also used directly by the
//! DXF and Collada writers: Transfer converts the model into a scene it
//! keeps (a failed Transfer keeps the scene made before), WriteFile writes
//! the kept scene as FBX.
class VELTO_EXPORT FBX_WriterImpl : public Base_Writer_Private
{
public:
    FBX_WriterImpl();
    ~FBX_WriterImpl() override;

    //! The model as a new scene, kept on success: parts with only a B-rep
    //! meshed first (fine preset), every polygonal set written once. False
    //! for an empty model, when cancelled, and when the parts the filter
    //! accepts hold no triangles or polylines (the scene made before stays).
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! False (and no file) without a scene; otherwise the formatter's result
    //! for the FBX output.
    bool WriteFile (const Base_UTF16String& thePath) override;
    using Base_Writer_Private::WriteFile;

    //! What the DXF and Collada writers run: a writer core with default FBX
    //! options, the common fields of theOuter and theStatus transfers the
    //! model; its scene, or empty when the transfer fails. The callers bound
    //! the flattening first, with their own format's name, and give it here
    //! too: the user is told what the writer of the file they asked for found.
    static std::shared_ptr<FBXBase_Model> MakeScene (const Base_WriterParameters&            theOuter,
                                                     const Base_ProgressStatus&              theStatus,
                                                     const ModelData_Model&                  theModel,
                                                     const ModelData_SceneGraphElementFilter& theFilter,
                                                     const char*                             theFormat);

    //! The formatter's result for theFormat with default FBX options and the
    //! common fields of theOuter.
    static bool WriteScene (const Base_UTF16String&        thePath,
                            FBXBase_Model&                 theScene,
                            const Base_WriterParameters&   theOuter,
                            const Base_ProgressStatus&     theStatus,
                            FBXWM_Formatter::OutputFormat  theFormat);

    const FBX_WriterParameters& Parameters() const { return myParameters; }
    FBX_WriterParameters&       Parameters() { return myParameters; }

    //! The scene of the last successful Transfer (empty before).
    const std::shared_ptr<FBXBase_Model>& Model() const { return myModel; }

private:
    //! The transfer without the flattening bound; theFormat names the
    //! writer in what it logs.
    bool Convert (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter, const char* theFormat);

    FBX_WriterParameters           myParameters;
    std::shared_ptr<FBXBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
