/*
 * Serves the rest of the library with one-time creation of the shared tables, the transfer of
 * nodes between models, curve copies that stand on an approximation, and a text dump of a node.
 * The functions do not depend on one another. The dump works with a pair of visitors: the dumper
 * writes the nodes, and a unique wrapper around it leads the walk, with nested nodes sent back
 * through the wrapper. The dumper's depth and its stack of entered nodes rise and fall together
 * and set the indentation.
 */
#include <ParaBase_Helper.hxx>

#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_ProceduralCurve.hxx>
#include <BaseGGeom_Curve.hxx>
#include <Base_Helper.hxx>
#include <Base_SpinLock.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_UniqueEntityVisitor.hxx>
#include <ParaBase_VoidEntityVisitor.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaGTopo_GeneratorHelper.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <ParaWGTopo_GeneratorHelper.hxx>
#include <Para_Writer_Private.hxx>

#include <atomic>
#include <mutex>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Turns true only after all tables exist, so a thread that sees it set may use them without taking
// the lock.
std::atomic<bool> THE_PARA_INITIALISED (false);
Base_SpinLock     THE_PARA_INIT_LOCK;

//! Writes the analytic surfaces and a few other geometric nodes with their
//! values; every other node is only walked through.
class ParaBase_Helper_Dumper : public ParaBase_VoidEntityVisitor
{
public:
    // Until SetOuter is called, nested nodes go to the dumper itself, without the wrapper. The
    // stream is kept by reference and must outlive the dumper.
    ParaBase_Helper_Dumper (std::ostream& theStream) : myStream (theStream), myDepth (0), myOuter (this) {}

    //! The visitor nested nodes are handed to (the unique wrapper of the walk).
    void SetOuter (ParaBase_EntityVisitor& theOuter) { myOuter = &theOuter; }

    using ParaBase_VoidEntityVisitor::VisitEnter;
    using ParaBase_VoidEntityVisitor::VisitLeave;

    bool VisitEnter (const BLEND_BOUND& theNode) override
    {
        Head (theNode, "BLEND_BOUND");
        Line ("Basis surfase is:");
        // Only a blend that is there is followed.
        if (theNode.blend.HasEntity()) {
            // Head has already raised the depth, so the blend appears one level below its bound.
            // It is handed to the outer visitor and not to this one, so that the wrapper takes
            // part in nested visits too.
            theNode.blend.Entity()->Accept (*myOuter);
        }
        return false;
    }
    void VisitLeave (const BLEND_BOUND& theNode) override { Leave (theNode); }

    // For these three types the head and the sense are all that is written; the data that shapes
    // them is not dumped.
    bool VisitEnter (const B_SURFACE& theNode) override { return Sensed (theNode, "B_SURFACE"); }
    void VisitLeave (const B_SURFACE& theNode) override { Leave (theNode); }
    bool VisitEnter (const SPUN_SURF& theNode) override { return Sensed (theNode, "SPUN_SURF"); }
    void VisitLeave (const SPUN_SURF& theNode) override { Leave (theNode); }
    bool VisitEnter (const INTERSECTION& theNode) override { return Sensed (theNode, "INTERSECTION"); }
    void VisitLeave (const INTERSECTION& theNode) override { Leave (theNode); }

    bool VisitEnter (const PLANE& theNode) override
    {
        Head (theNode, "PLANE");
        Line ("Sense: ", theNode.sense);
        Line ("PVec: ", theNode.pvec);
        Line ("Normal: ", theNode.normal);
        Line ("XAxis: ", theNode.x_axis);
        return false;
    }
    void VisitLeave (const PLANE& theNode) override { Leave (theNode); }

    bool VisitEnter (const CYLINDER& theNode) override
    {
        Head (theNode, "CYLINDER");
        Line ("Sense: ", theNode.sense);
        Line ("PVec: ", theNode.pvec);
        Line ("Axis: ", theNode.axis);
        Line ("XAxis: ", theNode.x_axis);
        Line ("Radius: ", theNode.radius);
        return false;
    }
    void VisitLeave (const CYLINDER& theNode) override { Leave (theNode); }

    bool VisitEnter (const CONE& theNode) override
    {
        Head (theNode, "CONE");
        Line ("Sense: ", theNode.sense);
        Line ("PVec: ", theNode.pvec);
        Line ("Axis: ", theNode.axis);
        Line ("XAxis: ", theNode.x_axis);
        // The half angle is written as its stored sine and cosine, not as an angle.
        Line ("Sin: ", theNode.sin_half_angle);
        Line ("Cos: ", theNode.cos_half_angle);
        Line ("Radius: ", theNode.radius);
        return false;
    }
    void VisitLeave (const CONE& theNode) override { Leave (theNode); }

    bool VisitEnter (const SPHERE& theNode) override
    {
        Head (theNode, "SPHERE");
        Line ("Sense: ", theNode.sense);
        Line ("Centre: ", theNode.centre);
        Line ("Radius: ", theNode.radius);
        Line ("Axis: ", theNode.axis);
        Line ("XAxis: ", theNode.x_axis);
        return false;
    }
    void VisitLeave (const SPHERE& theNode) override { Leave (theNode); }

    bool VisitEnter (const TORUS& theNode) override
    {
        Head (theNode, "TORUS");
        Line ("Sense: ", theNode.sense);
        Line ("Centre: ", theNode.centre);
        Line ("Axis: ", theNode.axis);
        Line ("Major radius: ", theNode.major_radius);
        Line ("Minor radius: ", theNode.minor_radius);
        Line ("XAxis: ", theNode.x_axis);
        return false;
    }
    void VisitLeave (const TORUS& theNode) override { Leave (theNode); }

    bool VisitEnter (const OFFSET_SURF& theNode) override
    {
        Head (theNode, "OFFSET_SURF");
        // Only the offset and the sense are written; the surface that is offset is not followed
        // from here, unlike the blend of a BLEND_BOUND.
        Line ("Offset: ", theNode.offset);
        Line ("Sense: ", theNode.sense);
        return false;
    }
    void VisitLeave (const OFFSET_SURF& theNode) override { Leave (theNode); }

    bool VisitEnter (const SWEPT_SURF& theNode) override
    {
        Head (theNode, "SWEPT_SURF");
        Line ("Sense: ", theNode.sense);
        Line ("Sweep: ", theNode.sweep);
        return false;
    }
    void VisitLeave (const SWEPT_SURF& theNode) override { Leave (theNode); }

    bool VisitEnter (const BLENDED_EDGE& theNode) override
    {
        Head (theNode, "BLENDED_EDGE");
        Line ("Type: ", theNode.blend_type);
        Line ("Sense: ", theNode.sense);
        // Writes the two entries of the range as "Radius0: " and "Radius1: ". The index is part of
        // the label, so the line is put together here instead of by Line.
        for (int i = 0; i < 2; ++i) {
            Indent (myDepth);
            myStream << "Radius" << i << ": " << theNode.range[static_cast<size_t> (i)] << std::endl;
        }
        return false;
    }
    void VisitLeave (const BLENDED_EDGE& theNode) override { Leave (theNode); }

    unsigned int Depth() const { return myDepth; }

private:
    void Indent (unsigned int theCount)
    {
        for (unsigned int i = 0; i < theCount; ++i) {
            myStream << '\t';
        }
    }

    // Shared by the types of which only the sense is shown; T needs a sense member that one of the
    // Line overloads accepts.
    template <typename T>
    bool Sensed (const T& theNode, const char* theName)
    {
        Head (theNode, theName);
        Line ("Sense: ", theNode.sense);
        return false;
    }

    // Starts a node's block. The root has no connector; a node at depth 1 gets three lines of a
    // tab and "|", then a tab, "---> " and its tag and type name. The depth is raised before the
    // caller writes values, so these stand one tab deeper than the head. The node goes on the
    // stack so that Leave can recognise it.
    void Head (const ParaBase_Entity& theNode, const char*)
    {
        const unsigned int d = myDepth;
        if (d > 0) {
            for (int k = 0; k < 3; ++k) {
                Indent (d);
                myStream << "|\n";
            }
            Indent (d);
            myStream << "---> ";
        }
        myDepth = d + 1;
        myEntered.push_back (&theNode);
        myStream << "#" << theNode.Tag() << " " << theNode.DynamicType()->Name() << std::endl;
    }

    void Line (const char* theLabel)
    {
        Indent (myDepth);
        myStream << theLabel << std::endl;
    }
    // Prints the character itself, so a sense shows as a sign such as + and not as a number.
    void Line (const char* theLabel, char theValue)
    {
        Indent (myDepth);
        myStream << theLabel << theValue << std::endl;
    }
    // Numbers use whatever precision and format the caller's stream is set to.
    void Line (const char* theLabel, double theValue)
    {
        Indent (myDepth);
        myStream << theLabel << theValue << std::endl;
    }
    void Line (const char* theLabel, const ParaBase::Vector& theValue)
    {
        Indent (myDepth);
        myStream << theLabel << theValue.X << " " << theValue.Y << " " << theValue.Z << std::endl;
    }

    //! A leave that matches a written node lowers the depth (the walk also
    //! leaves nodes it did not enter again).
    void Leave (const ParaBase_Entity& theNode)
    {
        // Only the node on top of the stack may lower the depth. The depth is unsigned, so an
        // unmatched leave at 0 would wrap it to a huge value and the next head would write tabs
        // almost without end.
        if (!myEntered.empty() && myEntered.back() == &theNode) {
            myEntered.pop_back();
            --myDepth;
        }
    }

    std::ostream&                        myStream;
    // Equals the size of myEntered: Head raises both and Leave lowers both.
    unsigned int                         myDepth;
    // Not owned; DumpEntity keeps both visitors alive for the length of the walk.
    ParaBase_EntityVisitor*              myOuter;
    std::vector<const ParaBase_Entity*> myEntered;
};

} // namespace

// May be called from several threads and any number of times. The first caller builds the tables
// while others wait at the lock and then return at the second test. If building throws, the flag
// stays false and the next call starts again.
void ParaBase_Helper::InitStatic()
{
    // The acquire pairs with the release store at the end: whoever reads true here also sees the
    // finished tables.
    if (THE_PARA_INITIALISED.load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<Base_SpinLock> aLock (THE_PARA_INIT_LOCK);
    // Another thread may have finished while this one waited. A relaxed read is enough because the
    // lock already orders the two.
    if (THE_PARA_INITIALISED.load (std::memory_order_relaxed)) {
        return;
    }
    Base_Helper::InitStatic();
    // The tables of the Parasolid reader's and writer's generators are made
    // here, before the library's own tables.
    ParaGTopo_GeneratorHelper::TransientDriverTable();
    // The results of these calls are dropped; they are made so that the tables exist before
    // threads start to ask for them.
    ParaGTopo_GeneratorHelper::TransientBinderFactoryTable();
    ParaWGTopo_GeneratorHelper::ShapeDriverTable();
    ParaWGTopo_GeneratorHelper::TransientDriverTable();
    ParaWGTopo_GeneratorHelper::ShapeBinderFactoryTable();
    ParaWGTopo_GeneratorHelper::TransientBinderFactoryTable();
    ParaBase_SchemaDriverTable::GlobalInstance();
    Para_Writer_Private::GetDriverTable();
    THE_PARA_INITIALISED.store (true, std::memory_order_release);
}

// Hands the nodes of the source to the target, hooks the source's first body into the target's
// world and empties the source. The two must be different models: appending to the table being
// walked would lengthen it at each step, and the loop would not end.
void ParaBase_Helper::MoveModel (ParaBase_Model& theSource, ParaBase_Model& theTarget)
{
    // Fetched before the source is reset; the handle keeps the node at hand for the linking below.
    const opencascade::handle<ParaBase_Entity> aSourceFirst = theSource.Find (1);
    const ParaBase_Model::EntityTable&         aSourceNodes = theSource.Entities();
    // Slot 0 is passed over, and null slots are not appended, so gaps in the source do not carry
    // over to the target.
    for (int i = 1; i < aSourceNodes.Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = aSourceNodes.Value (i);
        if (!aNode.IsNull()) {
            theTarget.Append (aNode);
        }
    }
    const opencascade::handle<WORLD> aWorld = opencascade::handle<WORLD>::DownCast (theTarget.Find (1));
    const opencascade::handle<BODY>  aBody  = opencascade::handle<BODY>::DownCast (aSourceFirst);
    // Links only if node 1 of the target is a WORLD and node 1 of the source is a BODY; otherwise
    // the nodes are moved without a link. Other bodies of the source join the chain only as far as
    // the first one's next references lead to them.
    if (!aWorld.IsNull() && !aBody.IsNull()) {
        if (!aWorld->body.HasEntity()) {
            aWorld->body.SetEntity (aBody);
            aWorld->body.SetKey (0);
        } else {
            // The last body of the chain; a chain that runs into a loop ends
            // where it would meet a body again.
            opencascade::handle<BODY> aLast = opencascade::handle<BODY>::DownCast (aWorld->body.Entity());
            // Points at the reference to overwrite, always one step behind aLast. With world, B1,
            // B2 it ends at the next of B2. If B2 leads back to B1, the guard refuses B1 the
            // second time, the link is still the next of B2, and writing the new body there opens
            // the loop.
            ParaBase_EntityRef*       aLink = &aWorld->body;
            ParaBase_WalkGuard        aGuard;
            while (!aLast.IsNull() && aGuard.Enter (aLast.get())) {
                aLink = &aLast->next;
                aLast = opencascade::handle<BODY>::DownCast (aLast->next.Entity());
            }
            aLink->SetEntity (aBody);
            aLink->SetKey (0);
        }
    }
    // Comes last, since aSourceNodes refers to the source's own table. By now the target holds the
    // nodes.
    theSource.Reset();
}

// Returns null for a null curve and otherwise a new object, so replacing its geometry leaves the
// given curve as it was. The geometry is replaced for any procedural curve that has an
// approximation, not just for intersections.
opencascade::handle<BaseGGeom_Curve> ParaBase_Helper::MakeIntersectionCurveCopy (const opencascade::handle<BaseGGeom_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return nullptr;
    }
    opencascade::handle<BaseGGeom_Curve> aCopy = new BaseGGeom_Curve (*theCurve);
    const opencascade::handle<AlgoGeom_ProceduralCurve> aProcedural =
        opencascade::handle<AlgoGeom_ProceduralCurve>::DownCast (theCurve->Curve());
    if (aProcedural.IsNull()) {
        return aCopy;
    }
    const opencascade::handle<Geom_Curve>& anApproximation = aProcedural->Approximation();
    // Without an approximation the copy keeps the procedural curve, so a caller cannot count on
    // getting a plain one.
    if (anApproximation.IsNull()) {
        return aCopy;
    }
    const opencascade::handle<AlgoGeom_IntersectionCurve> anIntersection =
        opencascade::handle<AlgoGeom_IntersectionCurve>::DownCast (aProcedural);
    // The approximation is the procedural curve's own, handed to every user:
    // a reversed one is a copy.
    if (!anIntersection.IsNull() && !anIntersection->Sense()) {
        aCopy->SetGeometry (anApproximation->Reversed());
    } else {
        // Here the copy shares the approximation with the procedural curve, so changing it in
        // place would change both.
        aCopy->SetGeometry (anApproximation);
    }
    return aCopy;
}

// Writes nothing for a null node. The dumper and the wrapper refer to each other, so the wrapper
// is built around the dumper first and then made known to it; this has to happen before the walk,
// or nested blends would bypass the wrapper.
void ParaBase_Helper::DumpEntity (const opencascade::handle<ParaBase_Entity>& theNode, std::ostream& theStream)
{
    ParaBase_Helper_Dumper       aDumper (theStream);
    ParaBase_UniqueEntityVisitor aUnique (aDumper);
    aDumper.SetOuter (aUnique);
    if (!theNode.IsNull()) {
        aUnique.Walk (*theNode);
    }
}

} // namespace internal
} // namespace velto
