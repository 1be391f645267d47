#ifndef _TornavellLib_PluginMesher_HeaderFile
#define _TornavellLib_PluginMesher_HeaderFile

#include <Base_MeshAlgoFactory.hxx>
#include <TornavellLib_PluginObject.hxx>

namespace velto {

//! Base of the mesher objects: a computational mesh algorithm set up from
//! the mesher's options.
class VELTO_EXPORT TornavellLib_PluginMesher : public TornavellLib_PluginObject
{
public:
    TornavellLib_PluginMesher();
    ~TornavellLib_PluginMesher() override;

    //! 777779
    static int GetTypeId();
    int TypeId() const override;
    //! "BndlMesh"
    QStringList CategoryNames() const override;

    virtual internal::Base_MeshAlgoFactory MeshAlgoFactory() const = 0;
};

} // namespace velto

#endif
