#ifndef _Base_MeshAlgoFactory_HeaderFile
#define _Base_MeshAlgoFactory_HeaderFile

#include <Base_Macro.hxx>
#include <Base_NoCopy.hxx>

#include <memory>

class TopoDS_Shape;

namespace velto {

class Base_ProgressStatus;
class Mesh_SMDS;

namespace internal {

class X3DWGTopo_FaceMeshProvider;

//! A computational (volume) mesh algorithm as the B-rep mesher sees it. The
//! volume mesher bridge implements it; the core only passes the mesh data
//! along.
class VELTO_EXPORT Base_MeshAlgoFactoryImpl : public Base_NoCopy
{
public:
    class Algo
    {
    public:
        virtual ~Algo() {}

        //! Fills theMesh from theShape, reporting into theStatus; true on
        //! success.
        virtual bool Compute (const TopoDS_Shape& theShape, Mesh_SMDS& theMesh, Base_ProgressStatus& theStatus) = 0;
    };

    virtual ~Base_MeshAlgoFactoryImpl() {}

    virtual std::shared_ptr<Mesh_SMDS> CreateDS() const = 0;
    virtual std::shared_ptr<Algo> CreateAlgo() const = 0;

    //! Serves, face by face, the surface triangles of a computed volume mesh.
    virtual std::shared_ptr<X3DWGTopo_FaceMeshProvider> CreateFaceMeshProvider (const Mesh_SMDS& theMesh) const = 0;
};

//! The handle through which the mesher parameters name a computational mesh
//! algorithm; empty means none. Copies share the implementation.
class VELTO_EXPORT Base_MeshAlgoFactory
{
public:
    Base_MeshAlgoFactory() {}
    Base_MeshAlgoFactory (const std::shared_ptr<Base_MeshAlgoFactoryImpl>& theImpl) : myImpl (theImpl) {}

    bool IsNull() const { return !myImpl; }
    explicit operator bool() const { return static_cast<bool> (myImpl); }

    Base_MeshAlgoFactoryImpl* Impl() const { return myImpl.get(); }

private:
    std::shared_ptr<Base_MeshAlgoFactoryImpl> myImpl;
};

} // namespace internal
} // namespace velto

#endif
