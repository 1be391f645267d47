#ifndef _Base_GDriverV3_HeaderFile
#define _Base_GDriverV3_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! A converter of one source type. T is the source kind (TopoDS_Shape or a
//! kernel transient handle), K the type key (TopAbs_ShapeEnum, or a const
//! reference to a kernel type descriptor). The driver delivers its result by
//! assigning theResult; leaving it null means that there is no result.
template <typename T, typename K>
class Base_GDriverV3
{
public:
    virtual ~Base_GDriverV3() {}

    //! The source type this driver converts: the key the format binds it under.
    virtual K SourceType() const = 0;

    virtual void Paste (const T&                                 theSource,
                        opencascade::handle<Standard_Transient>& theResult,
                        Base_GeneratorV2*                        theGenerator) const = 0;

    virtual void Paste (const T&                                 theSource,
                        opencascade::handle<Standard_Transient>& theResult,
                        Base_GDriverContext&                     theContext) const
    {
        Paste (theSource, theResult, theContext.Generator());
    }
};

//! A driver that needs the call's context: the generator form makes a plain
//! context around the generator.
template <typename T, typename K>
class Base_GDriverV3C : public Base_GDriverV3<T, K>
{
public:
    void Paste (const T&                                 theSource,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*                        theGenerator) const override
    {
        Base_GDriverContext aContext (theGenerator);
        Paste (theSource, theResult, aContext);
    }

    void Paste (const T&                                 theSource,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GDriverContext&                     theContext) const override = 0;
};

}
}

#endif
