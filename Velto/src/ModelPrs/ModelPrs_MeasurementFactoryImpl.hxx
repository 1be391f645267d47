#ifndef _ModelPrs_MeasurementFactoryImpl_HeaderFile
#define _ModelPrs_MeasurementFactoryImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <ModelPrs_MeasurementImpl.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_MeasurementFactoryImpl : public Base_HandledObject
{
public:
    ModelPrs_MeasurementFactoryImpl() : myCachedIsMajor (false), myHelperRuns (0) {}

    //! A radius (type 1) or diameter (type 2) measurement of the minor or
    //! major value, from the cache when it holds the other request's twin.
    ModelPrs_Measurement CreateRadius (const ModelData_Shape& theShape, ModelPrs_MeasurementType theType, bool theMajor);

public:
    boost::intrusive_ptr<ModelPrs_RadiusMeasurementImpl> myCached;
    bool                                                 myCachedIsMajor;
    //! How often the radius helper ran, for checking the cache.
    size_t                                               myHelperRuns;
};

} // namespace internal
} // namespace velto

#endif
