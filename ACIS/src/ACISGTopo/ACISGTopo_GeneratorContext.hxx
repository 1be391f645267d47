#ifndef _ACISGTopo_GeneratorContext_HeaderFile
#define _ACISGTopo_GeneratorContext_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <Base_GeneratorContext.hxx>

#include <gp_XYZ.hxx>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class ACISBase_Model;
class ACISTopo_Shell;

//! What the reader's drivers reach through the generator: the read model
//! (kept alive for the conversion) and the reader parameters.
class VELTO_EXPORT ACISGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    ACISGTopo_GeneratorContext (const std::shared_ptr<ACISBase_Model>& theModel, const ACIS_ReaderParameters& theParameters)
        : myModel (theModel), myParameters (theParameters), myReach (0.0) {}

    const std::shared_ptr<ACISBase_Model>& Model() const { return myModel; }
    const ACIS_ReaderParameters&           Parameters() const { return myParameters; }

    //! The ACIS version of the model's file; 700 without a header.
    int FileVersion() const;

    //! How far from the origin, in the file's units, geometry of this file
    //! can be meant to lie: beyond the box of its vertices by a thousand
    //! times the box's size (at least 1). A control point farther away is
    //! one number changed, not a shape (it would set shape healing to work
    //! without end). Infinite for a file without vertices. Made once.
    //! A spline's poles are judged by PoleReach, which grows it by the
    //! spline's own poles.
    double Reach() const;

    //! How far from the origin a control point of a spline with thePoles
    //! can be meant to lie: Reach, or farther where the spline's poles within
    //! Reach span a box that, grown the same way, reaches farther. A small
    //! face cut from a large surface has its vertices in a small box and the
    //! surface's poles across the whole surface, near ones and far ones;
    //! one number changed leaves a lone pole far off all the others.
    double PoleReach (const std::vector<gp_XYZ>& thePoles) const;

    //! Whether every one of thePoles lies within PoleReach; else theFar is
    //! the index of the first that does not. theReach is PoleReach.
    bool ArePolesWithinReach (const std::vector<gp_XYZ>& thePoles, size_t& theFar, double& theReach) const;

    //! How far from 0 a spline's knot can be meant to lie: as far as Reach,
    //! and at least as far as double precision still tells knots apart by
    //! the kernel's parameter confusion. A knot is a parameter, not a
    //! position: a short edge may run at parameters far beyond its vertices.
    double KnotReach() const;

    //! How many faces of the file name theShell as theirs outside a
    //! subshell: the faces its chain of faces should reach. Counted once.
    size_t NbFacesOf (const ACISTopo_Shell* theShell) const;

    //! The record number of theEntity in the file; -1 for an object that is
    //! no record of it (an inline object). The model's own map by entity is
    //! made on its first use and not safe on many threads: this one is made
    //! once, at the first question (a conversion that fails), from the
    //! model's table.
    int RecordNumber (const Standard_Transient* theEntity) const;

    //! "ACIS record N (type)", and what its failure loses by its kind ("the
    //! face is lost").
    Subject TransientSubject (const Standard_Transient& theSource) const override;

private:
    std::shared_ptr<ACISBase_Model> myModel;
    ACIS_ReaderParameters           myParameters;
    mutable std::once_flag          myReachOnce;
    mutable double                  myReach;
    mutable std::once_flag          myFacesOnce;
    mutable std::unordered_map<const ACISTopo_Shell*, size_t> myNbFaces;
    mutable std::once_flag          myNumbersOnce;
    mutable std::unordered_map<const Standard_Transient*, int> myNumbers;
};

} // namespace internal
} // namespace velto

#endif
