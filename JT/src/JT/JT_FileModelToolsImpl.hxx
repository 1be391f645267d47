#ifndef _JT_FileModelToolsImpl_HeaderFile
#define _JT_FileModelToolsImpl_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <Base_StreamProviderFactory.hxx>
#include <Base_UTF16String.hxx>

#include <istream>
#include <memory>

namespace velto {
namespace internal {

class JTBase_Model;
class ModelG_BaseBuilder;

//! The read file behind JT_FileModelTools: its model, the reader's options
//! (shared), its folder, path and file factory.
class VELTO_EXPORT JT_FileModelToolsImpl
{
public:
    //! Saves the parts into theFolder; theBuilder, when given, grows the
    //! structure model.
    void SaveParts (const Base_UTF16String& theFolder, const std::shared_ptr<ModelG_BaseBuilder>& theBuilder) const;

public:
    std::shared_ptr<JTBase_Model>                             Model;
    JT_ReaderParameters                                       Parameters;
    Base_UTF16String                                          Directory;
    Base_UTF16String                                          Path;
    std::shared_ptr<Base_StreamProviderFactory<std::istream> > Factory;
};

} // namespace internal
} // namespace velto

#endif
