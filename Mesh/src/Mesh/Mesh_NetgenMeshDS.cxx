/*
 * Forwards counts, boundary-condition edits and refinement to the Netgen mesh held by the shared
 * implementation object. Access to that mesh is guarded by a null check, because the
 * implementation object can exist before it has a mesh. A B-rep face reaches Netgen through the
 * descriptor index registered for it, and both refinement calls meet in one private method.
 */
#include <Mesh_NetgenMeshDS.hxx>

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <Mesh_NetgenMeshDSImpl.hxx>
#include <Mesh_NetgenRunLock.hxx>
#include <ModelData_Face.hxx>
#include <stream_suppressor.hxx>

#include <meshing.hpp>

#include <iostream>
#include <string>

namespace velto {

Mesh_NetgenMeshDS::Mesh_NetgenMeshDS()
    : myImpl (std::allocate_shared<internal::Mesh_NetgenMeshDSImpl> (Base_Allocator<internal::Mesh_NetgenMeshDSImpl>()))
{}

Mesh_NetgenMeshDS::Mesh_NetgenMeshDS (const std::shared_ptr<internal::Mesh_NetgenMeshDSImpl>& theImpl)
    : myImpl (theImpl)
{}

void Mesh_NetgenMeshDS::SetNumberOfBCs (size_t theCount)
{
    if (myImpl->myMesh) {
        myImpl->myMesh->SetNBCNames (static_cast<int> (theCount));
    }
}

void Mesh_NetgenMeshDS::SetBCName (int theIndex, const Base_String& theName)
{
    if (myImpl->myMesh && theIndex >= 1) {
        // Conditions count from 1 here and from 0 in Netgen's name table, so condition 1 goes to
        // slot 0.
        myImpl->myMesh->SetBCName (theIndex - 1, std::string (theName.Data()));
    }
}

size_t Mesh_NetgenMeshDS::NumberOfPoints() const
{
    return myImpl->myMesh ? static_cast<size_t> (myImpl->myMesh->GetNP()) : 0;
}

size_t Mesh_NetgenMeshDS::NumberOfBoundaryFaces() const
{
    return myImpl->myMesh ? static_cast<size_t> (myImpl->myMesh->GetNFD()) : 0;
}

size_t Mesh_NetgenMeshDS::NumberOfSurfaceElements() const
{
    return myImpl->myMesh ? static_cast<size_t> (myImpl->myMesh->GetNSE()) : 0;
}

size_t Mesh_NetgenMeshDS::NumberOfVolumeElements() const
{
    return myImpl->myMesh ? static_cast<size_t> (myImpl->myMesh->GetNE()) : 0;
}

bool Mesh_NetgenMeshDS::SetFaceBCIndex (const TopoDS_Face& theFace, int theIndex)
{
    if (!myImpl->myMesh || theIndex <= 0) {
        return false;
    }
    const int aDescriptor = myImpl->FaceDescriptorIndex (theFace);
    // The lookup gives 0 for an unregistered face; the upper bound rejects an index the mesh has
    // no descriptor for.
    if (aDescriptor <= 0 || aDescriptor > myImpl->myMesh->GetNFD()) {
        return false;
    }
    myImpl->myMesh->GetFaceDescriptor (aDescriptor).SetBCProperty (theIndex);
    return true;
}

bool Mesh_NetgenMeshDS::SetFaceBCIndex (const ModelData_Face& theFace, int theIndex)
{
    // The cast selects the TopoDS_Face overload; without it the call would resolve to this same
    // method and recurse.
    return !theFace.IsNull() && SetFaceBCIndex (static_cast<const TopoDS_Face&> (theFace), theIndex);
}

void Mesh_NetgenMeshDS::RefineUniform()
{
    Refine (false);
}

void Mesh_NetgenMeshDS::MakeSecondOrder()
{
    Refine (true);
}

void Mesh_NetgenMeshDS::Refine (bool theSecondOrder)
{
    if (!myImpl->myMesh) {
        return;
    }
    // Netgen's refinement reads its process-wide state and prints.
    const internal::Mesh_NetgenRunLock aLock;
    // Locals are destroyed in reverse order, so both suppressors end before the run lock is
    // released.
    const internal::stream_suppressor  anOut (std::cout);
    const internal::stream_suppressor  anErr (std::cerr);
    const netgen::Refinement           aRefinement;
    if (theSecondOrder) {
        aRefinement.MakeSecondOrder (*myImpl->myMesh);
    } else {
        aRefinement.Refine (*myImpl->myMesh);
    }
}

} // namespace velto
