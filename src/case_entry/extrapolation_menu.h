#pragma once
// The extrapolation choice above the top of the child support schedule:
// three radio menu items, `dont`, `Curve` and `Linear`, with the separators
// `ExtrapSep1` and `ExtrapSep2` between them, that the main window, the
// child support result window and the worksheet form each carry under a
// menu title of their own and that are ticked alike on all three.

namespace extrapolation {

enum class Choice { Dont, Curve, Linear };

// Captions the items of window `w`; only the "don't" item's caption differs
// from window to window.  That item starts ticked.
template <class Window>
void designItems(Window& w, const char* dontCaption) {
    w.dont.Caption = dontCaption;
    w.dont.Checked = true;
    w.ExtrapSep1.Caption = "-";
    w.Curve.Caption = "Extrapolate Using A Best Fit Parabolic Extension Of The CS Schedule Tables";
    w.ExtrapSep2.Caption = "-";
    w.Linear.Caption = "Extrapolate Using Linear Regression Of The $29900-$30000 Income Data Points";
}

// Ticks `choice` on window `w` and unticks the other two.
template <class Window>
void tick(Window& w, Choice choice) {
    w.dont.Checked = choice == Choice::Dont;
    w.Curve.Checked = choice == Choice::Curve;
    w.Linear.Checked = choice == Choice::Linear;
}

}  // namespace extrapolation
