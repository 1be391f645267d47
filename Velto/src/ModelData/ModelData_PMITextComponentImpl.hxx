#ifndef _ModelData_PMITextComponentImpl_HeaderFile
#define _ModelData_PMITextComponentImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMIGraphicalElementComponentImpl.hxx>
#include <ModelData_PMIOutline.hxx>
#include <ModelData_Point2d.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMITextComponentImpl : public ModelData_PMIGraphicalElementComponentImpl
{
public:
    ModelData_PMITextComponentImpl() : myTextOrigin (0.0, 0.0), myFontSize (16.0f) {}

    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) override;

public:
    Base_UTF16String     myText;
    ModelData_Point2d    myTextOrigin;
    float                myFontSize;
    ModelData_PMIOutline myOutline;
};

} // namespace internal
} // namespace velto

#endif
