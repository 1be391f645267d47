#ifndef _TornavellMeshLib_PluginMesher_HeaderFile
#define _TornavellMeshLib_PluginMesher_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_PluginMesher.hxx>
#include <TornavellMeshLib_Options.hxx>

#include <QString>

namespace velto {

//! Base of the meshers of the volume mesher library's plug-ins: settings
//! and the options page go through the option list, which the derived
//! mesher fills in its constructor. Header only: each mesher plug-in
//! compiles its own copy and links no other plug-in.
class TornavellMeshLib_PluginMesher : public BridgeFrame_OptionsObject<TornavellLib_PluginMesher, TornavellMeshLib_Options>
{
public:
    QString DisplayName() const override = 0;

    //! A new factory from the current options, independent of the mesher
    //! afterwards.
    internal::Base_MeshAlgoFactory MeshAlgoFactory() const override = 0;

protected:
    //! thePageUrl: the options page in the plug-in's resources ("qrc:/...").
    explicit TornavellMeshLib_PluginMesher (const char* thePageUrl)
        : BridgeFrame_OptionsObject<TornavellLib_PluginMesher, TornavellMeshLib_Options> (thePageUrl)
    {}
};

} // namespace velto

#endif
