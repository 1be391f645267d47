#ifndef _JTModelXDEG_PartSaverWithModelBuilder_HeaderFile
#define _JTModelXDEG_PartSaverWithModelBuilder_HeaderFile

#include <JTModelXDEG_BasePartSaver.hxx>

namespace velto {
namespace internal {

//! The part saver of per-part saving: writes the part files and grows,
//! through theBuilder, the model of the structure that names them.
class JTModelXDEG_PartSaverWithModelBuilder : public JTModelXDEG_BasePartSaver
{
public:
    JTModelXDEG_PartSaverWithModelBuilder (const std::shared_ptr<JTModelXDEG_PartSaverContext>& theContext,
                                           const std::shared_ptr<ModelG_BaseBuilder>&           theBuilder,
                                           const std::shared_ptr<const FileChain>&              theChain)
        : JTModelXDEG_BasePartSaver (theContext, theBuilder, theChain)
    {}
};

} // namespace internal
} // namespace velto

#endif
