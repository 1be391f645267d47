#ifndef _ModelData_TypeIds_HeaderFile
#define _ModelData_TypeIds_HeaderFile

namespace velto {
namespace internal {

//! The type ids of the model object classes, in one place so that no two
//! classes ever share a number. Each class's static GetTypeId() (public
//! handle and implementation alike) returns its entry, and the native file
//! formats store these numbers, so they never change.
//! Abstract classes (scene-graph element, representation, polygonal shape)
//! have no id of their own.
struct ModelData_TypeIds
{
    enum : int {
        Part                              = 210,
        Assembly                          = 220,
        Instance                          = 230,
        MaterialObject                    = 310,
        Appearance                        = 325,
        Layer                             = 400,
        ColorObject                       = 410,
        TextureSet                        = 415,
        FileTexture                       = 450,
        PixMapTexture                     = 455,
        TextureParameters                 = 460,
        PixMap                            = 465,
        PropertyTable                     = 1100,
        PMITable                          = 1120,
        PMIPlane                          = 1125,
        PMIGraphicalElement               = 1130,
        PMISavedView                      = 1135,
        PMIData                           = 1140,
        PMICamera                         = 1150,
        PMISemanticElement                = 1160,
        PMIDimensionComponent             = 1161,
        PMIGeometricToleranceComponent    = 1162,
        PMIDatumComponent                 = 1163,
        PMIRangeAttribute                 = 1170,
        PMIModifierAttribute              = 1171,
        PMIQualifierAttribute             = 1172,
        PMIPlusMinusBoundsAttribute       = 1173,
        PMILimitsAndFitsAttribute         = 1174,
        PMIDatumRefAttribute              = 1175,
        PMIDatumRefCompartmentAttribute   = 1176,
        PMIModifierWithValueAttribute     = 1177,
        PMIDatumTargetAttribute           = 1178,
        PMIAngleUnitAttribute             = 1179,
        PMIMaximumValueAttribute          = 1180,
        PMIDisplacementAttribute          = 1181,
        PMILengthUnitAttribute            = 1182,
        BRepRepresentation                = 2100,
        Subshape                          = 2102,
        PolyRepresentation                = 2110,
        PolyShapeList                     = 2200,
        IndexedTriangleSet                = 2205,
        PolyLineSet                       = 2210,
        PolyPointSet                      = 2215,
        PolyLine2dSet                     = 2260
    };
};

} // namespace internal
} // namespace velto

#endif
