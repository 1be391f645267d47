import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import TornavellGui 1.2
import "qrc:/qml/desktop/components"

// The styled controls on the theme's values.
Item {
    id: root
    width: 400
    height: 400

    TornavellGui_Label { id: h1Label; style: "h1"; text: "Heading" }
    TornavellGui_Label { id: h3Label; style: "h3"; text: "Heading" }
    TornavellGui_Label { id: plainLabel; text: "Text" }

    TornavellGui_TextField { id: field; y: 100; width: 200; text: "before" }
    TornavellGui_TextField { id: other; y: 150; width: 200 }

    Rectangle {
        id: host
        y: 200
        width: 50
        height: 50
        TornavellGui_Tooltip { id: emptyTip; text: "" }
        TornavellGui_Tooltip { id: fullTip; text: "Help" }
    }

    TornavellGui_P1Button { id: textButton; x: 250; text: "Browse" }
    TornavellGui_Button { id: narrowButton; x: 250; y: 50; width: 30; text: "A long text"; showIcon: false }
    TornavellGui_Button { id: disabledButton; x: 250; y: 100; text: "Off"; enabled: false }

    Flickable {
        id: fitting
        y: 260
        width: 100
        height: 100
        contentHeight: 50
        ScrollBar.vertical: TornavellGui_ScrollBar { id: fittingBar }
    }
    Flickable {
        id: tall
        x: 120
        y: 260
        width: 100
        height: 100
        contentHeight: 1000
        ScrollBar.vertical: TornavellGui_ScrollBar { id: tallBar }
    }

    TornavellGui_PropertyLoader { id: opacityRow; x: 250; y: 150; width: 120; valueType: "opacity"; value: 0.25 }

    TestCase {
        name: "Controls"
        when: windowShown

        // A row turning from text to opacity may hand its slider the text of
        // the row before: the slider stands at full opacity, not stale.
        function test_anOpacityRowTakesOnlyNumbers() {
            compare(opacityRow.item.value, 0.25)
            opacityRow.value = "n/a"
            compare(opacityRow.item.value, 1)
            opacityRow.value = 0.5
            compare(opacityRow.item.value, 0.5)
        }

        function test_labelSizesFollowTheStyle() {
            compare(h1Label.font.pointSize, 20)
            compare(h3Label.font.pointSize, 12) // 11.7 rounded up
            compare(plainLabel.font.pointSize, 10)
        }

        function test_escapeRestoresTheTextOfTheFocus() {
            field.forceActiveFocus()
            verify(field.activeFocus)
            field.text = "edited"
            keyClick(Qt.Key_Escape)
            compare(field.text, "before")
            verify(!field.activeFocus)
        }

        function test_anEmptyTooltipStaysClosed() {
            emptyTip.visible = true
            wait(50)
            verify(!emptyTip.opened)
            fullTip.visible = true
            tryVerify(function () { return fullTip.opened })
            fullTip.visible = false
        }

        function test_buttonsFitTheirText() {
            verify(textButton.width > textButton.leftPadding + textButton.rightPadding + 10, "width " + textButton.width)
            compare(narrowButton.width, 30)
        }

        function test_aDisabledButtonShowsTheDisabledColours() {
            mousePress(disabledButton)
            compare(disabledButton.currentBgColor, disabledButton.bgColorDisabled)
            compare(disabledButton.currentTextColor, disabledButton.textColorDisabled)
            mouseRelease(disabledButton)
        }

        function test_aFittingScrollBarHides() {
            verify(!fittingBar.visible)
            verify(tallBar.visible)
        }
    }
}
