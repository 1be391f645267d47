/*
 * Saves the parts of a read JT model and builds a model of their structure. The public call makes
 * sure there is a scene graph and wraps an empty result in a builder; the implementation then
 * packs folder, options and factory into a context, starts the chain of files and has the part
 * saver go over the scene graph.
 */
#include <JT_FileModelTools.hxx>

#include <JT_FileModelToolsImpl.hxx>

#include <JTModelXDEG_BasePartSaver.hxx>

#include <JTBase_Model.hxx>
#include <JTModelXDEG_SceneGraphElementProvider.hxx>

#include <Base_Logger.hxx>
#include <ModelG_ModelBuilder.hxx>

namespace velto {

JT_FileModelTools::JT_FileModelTools (const std::shared_ptr<internal::JT_FileModelToolsImpl>& theImpl)
    : myImpl (theImpl)
{}

ModelData_Model JT_FileModelTools::SavePerPart (const Base_UTF16String& theFolder) const
{
    ModelData_Model aResult;
    if (!myImpl || !myImpl->Model || myImpl->Model->LSG().IsNull()) {
        VELTO_LOG_ERROR ("No JT file was read: no part to save");
        return aResult;
    }
    // The builder works on aResult, so what it grows during the saving is what the caller gets
    // back.
    myImpl->SaveParts (theFolder, std::make_shared<internal::ModelG_ModelBuilder> (aResult));
    return aResult;
}

namespace internal {

void JT_FileModelToolsImpl::SaveParts (const Base_UTF16String& theFolder, const std::shared_ptr<ModelG_BaseBuilder>& theBuilder) const
{
    const std::shared_ptr<JTModelXDEG_PartSaverContext> aContext =
        std::make_shared<JTModelXDEG_PartSaverContext> (Directory, theFolder, Parameters, Factory);
    std::shared_ptr<JTModelXDEG_LSGConverter::FileChain> aChain = std::make_shared<JTModelXDEG_LSGConverter::FileChain>();
    aChain->Directory                                           = Directory.ToExtendedString();
    const std::string aSelf = JTModelXDEG_SceneGraphElementProvider::RealPath (Path.ToUTF8().Data());
    if (!aSelf.empty()) {
        // When no real path is found, the chain starts empty.
        aChain->Files.push_back (aSelf);
    }
    JTModelXDEG_BasePartSaver::SaveParts (*Model->LSG(), aContext, theBuilder, aChain);
}

} // namespace internal

} // namespace velto
