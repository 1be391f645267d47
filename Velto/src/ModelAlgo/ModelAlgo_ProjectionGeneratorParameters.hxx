#ifndef _ModelAlgo_ProjectionGeneratorParameters_HeaderFile
#define _ModelAlgo_ProjectionGeneratorParameters_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_ProjectionGeneratorParametersImpl;
}

//! Options of a projection. Copies share one record, so a generator that
//! received them sees later changes. Setters store any value as given.
class VELTO_EXPORT ModelAlgo_ProjectionGeneratorParameters
{
public:
    //! Which representation the front projects when a part has both.
    //! Every value other than PreferPoly acts as PreferBRep.
    enum ModeType
    {
        PreferBRep = 0,
        PreferPoly = 1
    };

    //! Implicit intersections off, smooth edges kept, PreferPoly,
    //! concurrency on, smooth edge angle 0.5.
    ModelAlgo_ProjectionGeneratorParameters();

    void SetProcessImplicitIntersections (bool theValue);
    bool ProcessImplicitIntersections() const;

    void SetDiscardSmoothEdges (bool theValue);
    bool DiscardSmoothEdges() const;

    void     SetMode (ModeType theValue);
    ModeType Mode() const;

    void SetAllowConcurrency (bool theValue);
    bool AllowConcurrency() const;

    //! Radians; read by the mesh projection only.
    void   SetSmoothEdgeAngle (double theValue);
    double SmoothEdgeAngle() const;

private:
    std::shared_ptr<internal::ModelAlgo_ProjectionGeneratorParametersImpl> myImpl;
};

} // namespace velto

#endif
