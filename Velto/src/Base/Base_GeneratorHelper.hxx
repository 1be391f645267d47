#ifndef _Base_GeneratorHelper_HeaderFile
#define _Base_GeneratorHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

class BRepTools_ReShape;

namespace velto {
namespace internal {

//! What the format libraries run around a generator: parallel pre-conversion
//! of a body's sub-shapes, conversion of sibling chains into one shape, and
//! reading back final shapes after healing has re-shaped the results.
class VELTO_EXPORT Base_GeneratorHelper
{
public:
    typedef std::vector<TopoDS_Shape, NCollection_StdAllocator<TopoDS_Shape>> ShapeList;
    typedef std::vector<TopoDS_Shape, Base_Allocator<TopoDS_Shape>>           ResultShapes;

    //! The entity that follows another in its chain; null at the end.
    class VELTO_EXPORT NextEntityProvider
    {
    public:
        virtual ~NextEntityProvider() {}
        virtual opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theEntity) const = 0;
    };

    class VELTO_EXPORT VoidNextEntityProvider : public NextEntityProvider
    {
    public:
        opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>&) const override
        {
            return opencascade::handle<Standard_Transient>();
        }
    };

    //! True for an entity to leave out of a chain.
    class VELTO_EXPORT SkipEntityFunctor
    {
    public:
        virtual ~SkipEntityFunctor() {}
        virtual bool operator() (const opencascade::handle<Standard_Transient>& theEntity) const = 0;
    };

    class VELTO_EXPORT VoidSkipEntityFunctor : public SkipEntityFunctor
    {
    public:
        bool operator() (const opencascade::handle<Standard_Transient>&) const override { return false; }
    };

    //! Turns a converted result into the shape to collect.
    class VELTO_EXPORT ShapeConverterFunctor
    {
    public:
        virtual ~ShapeConverterFunctor() {}

        //! For results that are not shape holders.
        virtual TopoDS_Shape operator() (const opencascade::handle<Standard_Transient>& theResult) const = 0;

        //! Refines the shape of a shape-holder result; the shape unchanged here.
        virtual TopoDS_Shape operator() (const TopoDS_Shape&                            theShape,
                                         const NextEntityProvider&                      theProvider,
                                         const opencascade::handle<Standard_Transient>& theResult) const
        {
            return theShape;
        }
    };

    class VELTO_EXPORT VoidShapeConverterFunctor : public ShapeConverterFunctor
    {
    public:
        using ShapeConverterFunctor::operator();
        TopoDS_Shape operator() (const opencascade::handle<Standard_Transient>&) const override { return TopoDS_Shape(); }
    };

    //! Null for an empty list, the element itself for one, otherwise a new
    //! compound of the non-null elements in list order.
    static TopoDS_Shape CreateOneShape (const ShapeList& theShapes);

    //! Converts the shape's unique vertices, then edges, then faces in parallel
    //! through the generator's shape mapper, so that the drivers of edges and
    //! faces find what they paste already done.
    static void ApplyConcurrentConversion (Base_GeneratorV2& theGenerator, const TopoDS_Shape& theShape);

    //! Pastes the chain that starts at theFirst and adds the shapes of the
    //! results to theResult; true when at least one shape was added. A chain
    //! that loops stops at the first entity met again.
    static bool PasteAndAddSiblings (const NextEntityProvider&                      theProvider,
                                     const SkipEntityFunctor&                       theSkip,
                                     const ShapeConverterFunctor&                   theConverter,
                                     const opencascade::handle<Standard_Transient>& theFirst,
                                     TopoDS_Shape&                                  theResult,
                                     Base_GeneratorV2*                              theGenerator);

    static bool PasteAndAddSiblings (const NextEntityProvider&                      theProvider,
                                     const SkipEntityFunctor&                       theSkip,
                                     const opencascade::handle<Standard_Transient>& theFirst,
                                     TopoDS_Shape&                                  theResult,
                                     Base_GeneratorV2*                              theGenerator);

    static bool PasteAndAddSiblings (const NextEntityProvider&                      theProvider,
                                     const opencascade::handle<Standard_Transient>& theFirst,
                                     TopoDS_Shape&                                  theResult,
                                     Base_GeneratorV2*                              theGenerator);

    //! The final shape of a converted transient source under theReShape
    //! (none applied when null); theSplit tells whether healing split an edge
    //! into a wire or compound, or a face into a shell or compound.
    static TopoDS_Shape ResultingShape (const opencascade::handle<Standard_Transient>& theSource,
                                        const Base_GeneratorV2&                        theGenerator,
                                        const opencascade::handle<BRepTools_ReShape>&  theReShape,
                                        bool&                                          theSplit);

    static TopoDS_Shape ResultingShape (const opencascade::handle<Standard_Transient>& theSource,
                                        const Base_GeneratorV2&                        theGenerator);

    //! The final shapes of a converted handled source: the shape, or its
    //! direct sub-shapes when healing split it; empty when there is none.
    static ResultShapes ResultingShapes (const boost::intrusive_ptr<Base_HandledObject>& theSource,
                                         const Base_GeneratorV2&                         theGenerator,
                                         const boost::intrusive_ptr<BRepTools_ReShape>&  theReShape);

    //! The same for a kernel transient source (theReShape may be null).
    static ResultShapes ResultingShapes (const opencascade::handle<Standard_Transient>& theSource,
                                         const Base_GeneratorV2&                        theGenerator,
                                         const opencascade::handle<BRepTools_ReShape>&  theReShape);

private:
    //! The pieces of one binder's shape: the shape, or its direct sub-shapes
    //! when healing split it.
    static ResultShapes PiecesOf (const Base_Binder* theBinder, BRepTools_ReShape* theReShape);
};

}
}

#endif
