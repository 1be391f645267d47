#ifndef _ModelData_ProjectedModel_HeaderFile
#define _ModelData_ProjectedModel_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Plane.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelData_ProjectedModelImpl;
}

//! A flat drawing of a model: the visible curves seen along the normal of a
//! plane, in the plane's own (u, v) coordinates. Copies share one result,
//! which never changes once made.
class VELTO_EXPORT ModelData_ProjectedModel
{
public:
    //! Reads the curves in the order the generator emitted them. Copies of an
    //! iterator share one position. The iterator keeps no reference to the
    //! result, so the result must outlive it.
    class VELTO_EXPORT CurveIterator
    {
    public:
        class Impl;

        explicit CurveIterator (const ModelData_ProjectedModel& theModel);

        bool HasNext() const;

        //! The current curve; the position then moves on. Throws
        //! Standard_NoMoreObject past the last curve.
        const ModelData_Curve2d& Next() const;

    private:
        std::shared_ptr<Impl> myImpl;
    };

    explicit ModelData_ProjectedModel (std::shared_ptr<internal::ModelData_ProjectedModelImpl> theImpl);

    //! The plane the curves lie on; a null plane in an empty result made
    //! before any plane was given.
    const ModelData_Plane& ProjectionPlane() const;

    const std::shared_ptr<internal::ModelData_ProjectedModelImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::ModelData_ProjectedModelImpl> myImpl;
};

} // namespace velto

#endif
