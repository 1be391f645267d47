#ifndef _NetgenBridge_Mesher_HeaderFile
#define _NetgenBridge_Mesher_HeaderFile

#include <TornavellMeshLib_PluginMesher.hxx>

namespace velto {

//! The Netgen mesher as the applications offer it: element lengths (each
//! limit used only when its flag is on), the granularity presets or custom
//! grading, segments and curvature safety, and the optimisation steps. Its
//! factory always meshes surfaces only.
class NetgenBridge_Mesher : public TornavellMeshLib_PluginMesher
{
public:
    NetgenBridge_Mesher();

    //! "Netgen"
    QString DisplayName() const override;

    //! A Netgen factory: the sizes whose flags are on (a size that is not
    //! finite counts as off), the local factor 0.1, the granularity's
    //! preset (5: the custom values; an unknown one: moderate), no volume.
    //! What Netgen cannot run is mended with a warning: a custom grading or
    //! curvature safety that is not finite takes the moderate value, a
    //! grading below 0.01 becomes 0.01, more than 100 optimisation steps 100.
    internal::Base_MeshAlgoFactory MeshAlgoFactory() const override;

private:
    bool         myAbsMaxOn;
    double       myAbsMax;
    bool         myRelMaxOn;
    double       myRelMax;
    bool         myAbsMinOn;
    double       myAbsMin;
    bool         myRelMinOn;
    double       myRelMin;
    int          myGranularity;
    double       myGrading;
    unsigned int mySegPerEdge;
    double       myCrv;
    unsigned int myOptSteps;
};

} // namespace velto

#endif
