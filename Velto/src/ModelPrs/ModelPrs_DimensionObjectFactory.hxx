#ifndef _ModelPrs_DimensionObjectFactory_HeaderFile
#define _ModelPrs_DimensionObjectFactory_HeaderFile

#include <ModelPrs_View3dDimensionObject.hxx>

#include <cstddef>

namespace velto {

class ModelData_Shape;

//! Makes a dimension object of picked shapes for a measurement mode.
class VELTO_EXPORT ModelPrs_DimensionObjectFactory
{
public:
    enum MeasurementMode
    {
        CoordinatesOfPoint        = 0,
        Length                    = 1,
        Distance                  = 2,
        Radius                    = 3,
        Diameter                  = 4,
        AngleBetweenPlanes        = 5,
        AngleBetweenThreeVertexes = 6
    };

    //! theValue gets the measured value (millimetres or radians); a null
    //! object when nothing could be built. A count that does not fit the
    //! mode is refused and leaves theValue untouched.
    static ModelPrs_View3dDimensionObject Create (const ModelData_Shape* theShapes, size_t theCount,
                                                  MeasurementMode theMode, double& theValue);
};

} // namespace velto

#endif
