#ifndef _MefistoBridge_Mesher_HeaderFile
#define _MefistoBridge_Mesher_HeaderFile

#include <TornavellMeshLib_PluginMesher.hxx>

namespace velto {

//! The Mefisto surface mesher as the applications offer it: an absolute and
//! a relative maximum element length, each used only when its flag is on.
class MefistoBridge_Mesher : public TornavellMeshLib_PluginMesher
{
public:
    MefistoBridge_Mesher();

    //! "Mefisto"
    QString DisplayName() const override;

    //! Also bounds what was read: a negative absolute maximum reads as
    //! 0.001, a relative one below 0.01 as 0.01.
    void ReadSettings (QSettings* theSettings) override;

    //! A Mefisto factory: the sizes whose flags are on (a size that is not
    //! finite counts as off) and the local factor 0.05.
    internal::Base_MeshAlgoFactory MeshAlgoFactory() const override;

private:
    bool   myAbsMaxOn;
    double myAbsMax;
    bool   myRelMaxOn;
    double myRelMax;
};

} // namespace velto

#endif
