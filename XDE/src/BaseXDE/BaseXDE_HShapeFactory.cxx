/*
 * Picks the handle class from what the shape tool says about the label.
 */
#include <BaseXDE_HShapeFactory.hxx>

#include <BaseXDE_HAssembly.hxx>
#include <BaseXDE_HInstance.hxx>
#include <BaseXDE_HPart.hxx>

#include <XCAFDoc_ShapeTool.hxx>

namespace velto {
namespace internal {

opencascade::handle<BaseXDE_HShape> BaseXDE_HShapeFactory::New (const TDF_Label& theLabel)
{
    if (XCAFDoc_ShapeTool::IsAssembly (theLabel)) {
        return new BaseXDE_HAssembly (theLabel);
    }
    if (XCAFDoc_ShapeTool::IsReference (theLabel)) {
        return new BaseXDE_HInstance (theLabel);
    }
    // Whatever is neither assembly nor reference ends here, so the result is never a null handle.
    return new BaseXDE_HPart (theLabel);
}

} // namespace internal
} // namespace velto
