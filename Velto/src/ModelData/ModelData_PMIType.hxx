#ifndef _ModelData_PMIType_HeaderFile
#define _ModelData_PMIType_HeaderFile

#include <cstdint>

namespace velto {

//! The kind of a PMI item. The numbers, the jump from 11 to 1000 included,
//! are part of the interface and of stored files.
enum ModelData_PMIType : int32_t
{
    ModelData_PMIT_Note                = 0,
    ModelData_PMIT_Dimension           = 1,
    ModelData_PMIT_Tolerance           = 2,
    ModelData_PMIT_CoordinateSystem    = 3,
    ModelData_PMIT_CenterLine          = 4,
    ModelData_PMIT_ReferenceGeometry   = 5,
    ModelData_PMIT_MeasurementPoint    = 6,
    ModelData_PMIT_Datum               = 7,
    ModelData_PMIT_FeatureControlFrame = 8,
    ModelData_PMIT_Weld                = 9,
    ModelData_PMIT_SurfaceFinish       = 10,
    ModelData_PMIT_Section             = 11,
    ModelData_PMIT_Undefined           = 1000, //!< the default, and the type of a null item
    ModelData_PMIT_UserDefined         = 1001
};

} // namespace velto

#endif
