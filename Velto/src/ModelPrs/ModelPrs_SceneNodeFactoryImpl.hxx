/*
 * Implements the scene node factory behind its public handle, with one Create overload per kind of
 * source. The model and element overloads build the structure first and then obtain a template for
 * each part from RepresentationNode, while the representation overload calls RepresentationNode
 * through a visitor. The creating methods are const, so several part tasks can work on one
 * instance at once.
 */
#ifndef _ModelPrs_SceneNodeFactoryImpl_HeaderFile
#define _ModelPrs_SceneNodeFactoryImpl_HeaderFile

#include <ModelPrs_GeometryFactory.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactoryParameters.hxx>

#include <Base_HandledObject.hxx>

namespace velto {

class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_Model;
class ModelData_PolyRepresentation;
class ModelData_PolyVertexSet;
class ModelData_Representation;
class ModelData_SceneGraphElement;

namespace internal {

class VELTO_EXPORT ModelPrs_SceneNodeFactoryImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_SceneNodeFactoryImpl (const ModelPrs_SceneNodeFactoryParameters& theParameters)
        : myParameters (theParameters)
    {}

    ModelPrs_SceneNode Create (const ModelData_Model& theModel) const;
    ModelPrs_SceneNode Create (const ModelData_SceneGraphElement& theElement) const;
    ModelPrs_SceneNode Create (const ModelData_Representation& theRep) const;
    ModelPrs_SceneNode Create (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) const;
    ModelPrs_SceneNode Create (const ModelData_PolyVertexSet& theSet) const;
    ModelPrs_SceneNode Create (const ModelPrs_Measurement& theMeasurement) const;

    //! The node of one representation (the template copied under every
    //! occurrence of its part).
    ModelPrs_SceneNode RepresentationNode (const ModelData_BRepRepresentation& theRep) const;
    // Splits into one child per polygonal shape when decomposition is on.
    ModelPrs_SceneNode RepresentationNode (const ModelData_PolyRepresentation& theRep) const;

    // Public because the handle returns it by reference and the part pass reads the selector and
    // status from it.
    ModelPrs_SceneNodeFactoryParameters myParameters;
    // Default-constructed, as the mesher parameters are passed to it with each B-rep request.
    ModelPrs_GeometryFactory            myGeometryFactory;
};

} // namespace internal
} // namespace velto

#endif
