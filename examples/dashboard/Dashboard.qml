// A dashboard of three gauges: speed with a red band, engine speed with a
// peak needle, fuel on a corner arc. The values move by themselves.
import QtQuick
import Orbimeter

Window {
    id: window
    width: 780
    height: 290
    visible: true
    color: "#1e2227"
    title: "Orbimeter dashboard"

    property real speed: 0
    property real rpm: 800
    property real rpmPeak: 800
    property real fuel: 80

    SequentialAnimation on speed {
        loops: Animation.Infinite
        NumberAnimation { to: 228; duration: 5000; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 40; duration: 4000; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation on rpm {
        loops: Animation.Infinite
        NumberAnimation { to: 6900; duration: 1600; easing.type: Easing.OutQuad }
        NumberAnimation { to: 2200; duration: 900; easing.type: Easing.InQuad }
    }
    NumberAnimation on fuel { from: 80; to: 8; duration: 20000; loops: Animation.Infinite }
    onRpmChanged: rpmPeak = Math.max(rpmPeak, rpm)

    Row {
        anchors.centerIn: parent
        spacing: 20

        Orbimeter {
            width: 260; height: 260
            antialiased: true
            minimum: 0; maximum: 240
            value: window.speed
            caption: "km/h"
            labelStep: 20
            minorTickCount: 4
            faceColor: "#f4f1ea"
            zoneList: [
                OrbimeterZone { upperEnd: 200; visible: false },
                OrbimeterZone { upperEnd: 240; color: "#d7261e" }
            ]
            needleColor: "#202020"
        }

        Orbimeter {
            width: 260; height: 260
            antialiased: true
            minimum: 0; maximum: 8000
            value: window.rpm
            caption: "rpm"
            labelStep: 1000
            labelSuffix: ""
            faceColor: "#f4f1ea"
            zoneList: [
                OrbimeterZone { upperEnd: 6500; visible: false },
                OrbimeterZone { upperEnd: 8000; color: "#e08a00" }
            ]
            needleList: [
                OrbimeterNeedle { value: window.rpmPeak; color: "#d7261e"; width: 2; knobVisible: false }
            ]
        }

        Orbimeter {
            width: 200; height: 200
            anchors.bottom: parent.bottom
            antialiased: true
            minimum: 0; maximum: 100
            value: window.fuel
            caption: "fuel %"
            captionLayout: Orbimeter.CaptionCenter
            scaleAlignment: Orbimeter.AlignLeftBottom
            scaleAngle: 90
            majorTickCount: 4
            faceColor: "#f4f1ea"
            zoneList: [ OrbimeterZone { upperEnd: 15; color: "#d7261e" } ]
            needleWidth: 3
        }
    }
}
