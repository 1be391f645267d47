#ifndef _ACISWGTopo_ShapeDriverHelper_HeaderFile
#define _ACISWGTopo_ShapeDriverHelper_HeaderFile

#include <Base_Binder.hxx>

#include <Message_Gravity.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/intrusive_ptr.hpp>

namespace velto {
class ModelData_Shape;

namespace internal {

class Base_GeneratorV2;

//! What the writer's topology drivers share: the conversion of a child
//! through the generator and the attribute step.
class VELTO_EXPORT ACISWGTopo_ShapeDriverHelper
{
public:
    //! Attaches the name and colour that the representation holds for
    //! theShape to theEntity (colours of solids, shells and wires go to the
    //! faces or edges below that have none). Nothing for the body being
    //! converted: its attributes go on the ACIS body.
    static void ConvertAttributes (const ModelData_Shape&                         theShape,
                                   const opencascade::handle<Standard_Transient>& theEntity,
                                   Base_GeneratorV2*                              theGenerator);

    //! ConvertAttributes of the kernel shape.
    static void Paste (const TopoDS_Shape&                            theShape,
                       const opencascade::handle<Standard_Transient>& theEntity,
                       Base_GeneratorV2*                              theGenerator);

    //! The entity of a child shape or object, made now or earlier, with its
    //! binder, whose mutex guards every link written into the entity by
    //! another conversion. False when no entity came back.
    static bool PasteChild (Base_GeneratorV2*                        theGenerator,
                            const TopoDS_Shape&                      theSource,
                            opencascade::handle<Standard_Transient>& theResult,
                            boost::intrusive_ptr<Base_Binder>&       theBinder);
    static bool PasteChild (Base_GeneratorV2*                              theGenerator,
                            const opencascade::handle<Standard_Transient>& theSource,
                            opencascade::handle<Standard_Transient>&       theResult,
                            boost::intrusive_ptr<Base_Binder>&             theBinder);

    //! Attaches the message theText (its %d filled with theIndex when that
    //! is not negative) to the source and counts fails and warnings in the
    //! job's read/write information.
    static void Report (Base_GeneratorV2* theGenerator, const TopoDS_Shape& theSource, Message_Gravity theGravity,
                        const char* theText, int theIndex = -1);
    static void Report (Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource,
                        Message_Gravity theGravity, const char* theText, int theIndex = -1);

    //! The mutex of theBinder, or a mutex of no one's when there is no
    //! binder (a result made without one is private to its caller).
    static Base_Binder::Mutex& MutexOf (const boost::intrusive_ptr<Base_Binder>& theBinder);
};

} // namespace internal
} // namespace velto

#endif
