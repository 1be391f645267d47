#ifndef _ModelAlgo_BRepMesherParameters_HeaderFile
#define _ModelAlgo_BRepMesherParameters_HeaderFile

#include <Base_Macro.hxx>
#include <Base_MeshAlgoFactory.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelAlgo_BRepMesherParametersImpl;
}

//! Everything that decides how a B-rep becomes triangles. A preset
//! (granularity) sets the chordal deflection, the angular deflection and the
//! relative flag together; setting any of those three by hand makes the
//! record Custom. Every parameter object has a record of its own: copies
//! copy the values.
class VELTO_EXPORT ModelAlgo_BRepMesherParameters
{
public:
    enum Granularity
    {
        Coarse = 0,   //!< 0.05 relative, 60 degrees
        Medium = 1,   //!< 0.01 relative, 45 degrees
        Fine   = 2,   //!< 0.004 relative, 20 degrees
        Custom = 3    //!< the values as last set
    };

    enum TriangulatorVersion
    {
        V1 = 1,   //!< the older kernel incremental mesher
        V2 = 2,   //!< the kernel's incremental mesher
        V3 = 3    //!< the kit's own face mesher
    };

    //! Constructed with Custom, the record keeps the Fine values.
    ModelAlgo_BRepMesherParameters (Granularity theGranularity = Fine, bool theMergeFaceSets = true);
    ModelAlgo_BRepMesherParameters (const ModelAlgo_BRepMesherParameters& theOther);
    ModelAlgo_BRepMesherParameters& operator= (const ModelAlgo_BRepMesherParameters& theOther);
    ~ModelAlgo_BRepMesherParameters();

    //! The record itself, for the values without public accessors.
    internal::ModelAlgo_BRepMesherParametersImpl* Impl() const { return myImpl.get(); }

    void SetGranularity (Granularity theGranularity);
    Granularity GetGranularity() const;

    double ChordalDeflection() const;
    void SetChordalDeflection (double theValue);

    bool IsRelativeChordalDeflection() const;
    void SetIsRelativeChordalDeflection (bool theValue);

    //! Radians.
    double AngularDeflection() const;
    void SetAngularDeflection (double theValue);

    TriangulatorVersion GetTriangulatorVersion() const;
    void SetTriangulatorVersion (TriangulatorVersion theVersion);

    //! One triangle set per appearance instead of one per face.
    bool& MergeFaceSets();
    bool  MergeFaceSets() const;

    bool& GetUVCoordinates();
    bool  GetUVCoordinates() const;

    //! Record which triangle set was made from which face.
    bool& GenerateFaceMeshAssociations();
    bool  GenerateFaceMeshAssociations() const;

    //! With a computational mesh, keep the triangulation a body already has.
    bool& PreserveVisualizationMesh();
    bool  PreserveVisualizationMesh() const;

    internal::Base_MeshAlgoFactory&       ComputationalMeshAlgo();
    const internal::Base_MeshAlgoFactory& ComputationalMeshAlgo() const;

private:
    std::shared_ptr<internal::ModelAlgo_BRepMesherParametersImpl> myImpl;
};

namespace internal {

//! The record behind ModelAlgo_BRepMesherParameters.
class VELTO_EXPORT ModelAlgo_BRepMesherParametersImpl
{
public:
    double myChordalDeflection = 0.004;
    double myAngularDeflection = 0.3490658503988659;
    ModelAlgo_BRepMesherParameters::Granularity myGranularity = ModelAlgo_BRepMesherParameters::Fine;
    ModelAlgo_BRepMesherParameters::TriangulatorVersion myTriangulatorVersion = ModelAlgo_BRepMesherParameters::V3;
    double myMinSize = 1e-7;
    bool   myIsRelative = true;
    bool   myMergeFaceSets = true;
    bool   myUVCoordinates = false;
    //! Reuse a triangulation a body already carries; set by the native writer
    //! and the applications on their own copies.
    bool   myUseExistingTriangulation = false;
    bool   myPreserveVisualizationMesh = true;
    bool   myFaceMeshAssociations = false;
    Base_MeshAlgoFactory myComputationalMeshAlgo;
};

} // namespace internal

} // namespace velto

#endif
