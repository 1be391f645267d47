#ifndef _JTModelXDEG_PartSaver_HeaderFile
#define _JTModelXDEG_PartSaver_HeaderFile

#include <JTModelXDEG_BasePartSaver.hxx>

namespace velto {
namespace internal {

//! The part saver of the reader's pre-pass: writes the part files and
//! builds no model.
class JTModelXDEG_PartSaver : public JTModelXDEG_BasePartSaver
{
public:
    JTModelXDEG_PartSaver (const std::shared_ptr<JTModelXDEG_PartSaverContext>& theContext, const std::shared_ptr<const FileChain>& theChain)
        : JTModelXDEG_BasePartSaver (theContext, nullptr, theChain)
    {}
};

} // namespace internal
} // namespace velto

#endif
