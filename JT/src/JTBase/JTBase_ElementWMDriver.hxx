#ifndef _JTBase_ElementWMDriver_HeaderFile
#define _JTBase_ElementWMDriver_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Write driver of one element type; concrete writers call their base's
//! Paste first.
class VELTO_EXPORT JTBase_ElementWMDriver : public JTBase_WMDriver<opencascade::handle<JTBase_Element> >
{
public:
    //! Writes the common part only.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;

    //! The object id for files of 9.0 and later.
    static void DoPaste (const opencascade::handle<JTBase_Element>& theElement,
                         const JTBase_Formatter&                    theFormatter,
                         std::ostream&                              theStream)
    {
        DoPaste (*theElement, theFormatter, theStream);
    }
    static void DoPaste (const JTBase_Element& theElement, const JTBase_Formatter& theFormatter, std::ostream& theStream);

    //! U8 1 from 10.0 on; I16 1 in 9.x, or in 8.x when forced; else nothing.
    static void FormatVersionNumber (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theForce = false);

    //! As FormatVersionNumber, but the U8 of 10.0 and later holds 2.
    static void FormatVersionNumber2 (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theForce = false);
};

} // namespace internal
} // namespace velto

#endif
