#ifndef _ModelAlgo_BSplineConverter_HeaderFile
#define _ModelAlgo_BSplineConverter_HeaderFile

#include <Base_Macro.hxx>
#include <ModelAlgo_BSplineConverterParameters.hxx>
#include <ModelData_Shape.hxx>

#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {
class ModelAlgo_BSplineConverterImpl;
}

//! Converts the geometry of B-reps into B-splines of bounded degree and
//! number of spans: analytic, offset, swept and Bezier surfaces and curves
//! become B-splines approximated within the tolerance. Geometry that cannot
//! be converted within the limits stays as it was.
class VELTO_EXPORT ModelAlgo_BSplineConverter
{
public:
    ModelAlgo_BSplineConverter();

    //! Shares the caller's parameter record: later changes to it are seen.
    explicit ModelAlgo_BSplineConverter (const ModelAlgo_BSplineConverterParameters& theParameters);

    ModelAlgo_BSplineConverterParameters&       Parameters();
    const ModelAlgo_BSplineConverterParameters& Parameters() const;
    void SetParameters (const ModelAlgo_BSplineConverterParameters& theParameters);

    //! A new, converted shape; theShape is not changed. Null for a null shape.
    ModelData_Shape Perform (const ModelData_Shape& theShape) const;

    //! Converts the bodies of every distinct part in place (the body objects
    //! stay, their geometry is replaced), in parallel over parts and bodies
    //! when the concurrency setting allows.
    void Perform (const ModelData_Model& theModel) const;
    void Perform (const ModelData_SceneGraphElement& theElement) const;

private:
    std::shared_ptr<internal::ModelAlgo_BSplineConverterImpl> myImpl;
};

} // namespace velto

#endif
