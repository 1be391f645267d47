#ifndef _ModelData_TextureParametersImpl_HeaderFile
#define _ModelData_TextureParametersImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_TextureBlendMode.hxx>
#include <ModelData_TextureMagnificationFilter.hxx>
#include <ModelData_TextureMappingMode.hxx>
#include <ModelData_TextureMinificationFilter.hxx>
#include <ModelData_TextureWrapMode.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_TextureParametersImpl : public ModelData_BaseObjectImpl
{
public:
    //! The defaults, also what a null parameters handle reads as.
    ModelData_TextureParametersImpl();

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! Takes scale, rotation and translation from a 4x4 row-major texture
    //! matrix (m12..m15 are ignored). A zero row yields infinities or NaNs,
    //! which are stored as they come.
    void SetupFromTransformationMatrix (double m0, double m1, double m2, double m3,
                                        double m4, double m5, double m6, double m7,
                                        double m8, double m9, double m10, double m11,
                                        double m12, double m13, double m14, double m15);

    static double DefaultScale();
    static double DefaultTranslation();

public:
    bool                                 myGenerateMipmaps;
    ModelData_TextureMagnificationFilter myMagnificationFilter;
    ModelData_TextureMinificationFilter  myMinificationFilter;
    ModelData_TextureWrapMode            myWrapModeU;
    ModelData_TextureWrapMode            myWrapModeV;
    ModelData_TextureBlendMode           myBlendMode;
    ModelData_TextureMappingMode         myMappingMode;
    float                                myRotation;
    double                               myScaleU;
    double                               myScaleV;
    double                               myTranslationU;
    double                               myTranslationV;
};

} // namespace internal
} // namespace velto

#endif
