#ifndef _ModelAlgo_AnalyticalRecognizer_HeaderFile
#define _ModelAlgo_AnalyticalRecognizer_HeaderFile

#include <Base_Macro.hxx>
#include <ModelAlgo_AnalyticalRecognizerParameters.hxx>
#include <ModelData_Shape.hxx>

#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {
class ModelAlgo_AnalyticalRecognizerImpl;
}

//! Replaces free-form geometry of B-reps by the equal analytic geometry
//! where there is one: surfaces that are planes, cylinders, cones, spheres
//! or tori, and curves that are lines, circles or ellipses (in 3D and on
//! faces). Vertices keep their points and parameters.
class VELTO_EXPORT ModelAlgo_AnalyticalRecognizer
{
public:
    ModelAlgo_AnalyticalRecognizer();

    //! Shares the caller's parameter record: later changes to it are seen.
    explicit ModelAlgo_AnalyticalRecognizer (const ModelAlgo_AnalyticalRecognizerParameters& theParameters);

    ModelAlgo_AnalyticalRecognizerParameters&       Parameters();
    const ModelAlgo_AnalyticalRecognizerParameters& Parameters() const;

    //! A new shape with the recognised geometry; theShape is not changed.
    //! Null for a null shape.
    ModelData_Shape Perform (const ModelData_Shape& theShape) const;

    //! Recognises the bodies of every part occurrence in place (the body
    //! objects stay, their geometry is replaced), one after the other.
    void Perform (const ModelData_Model& theModel) const;
    void Perform (const ModelData_SceneGraphElement& theElement) const;

private:
    std::shared_ptr<internal::ModelAlgo_AnalyticalRecognizerImpl> myImpl;
};

} // namespace velto

#endif
