/*
 * Slides a grid sideways one page at a time. Init measures the grid and counts the pages before it
 * sets the buttons, because CheckButtons compares the index with _pageCount. The button handlers
 * go through GoToPage, which stores the index, refreshes the buttons and starts the move.
 */
#include "lobby/results/PageSwiper.h"

#include "engine/tween/Tweens.h"

namespace Omber::Common::PageSwiper {
namespace {

constexpr float kMoveSeconds = 0.1f;

}  // namespace

void PageSwiper::Init() {
    if (!_gridLayout)
        return;
    _startPos = _gridLayout->transform().localPosition().x;
    _distanceBetweenPages = _gridLayout->cellSize().x + _gridLayout->spacing().x;
    if (_previousPageButton)
        _previousPageButton->onClick.AddListener([this] { GoToPreviousPage(); }, this);
    if (_nextPageButton)
        _nextPageButton->onClick.AddListener([this] { GoToNextPage(); }, this);
    CalculatePageCount();
    CheckButtons();
    OpenButtons();
}

void PageSwiper::CalculatePageCount() {
    const int children = _gridLayout ? _gridLayout->transform().childCount() : 0;
    const int perPage = _gridLayout ? _gridLayout->constraintCount() : 1;
    // Rounds up so that a partly filled page counts: 7 children at 3 per page give (7 + 2) / 3 =
    // 3. A count below 1 gives one page and never reaches the division.
    _pageCount = perPage >= children || perPage < 1 ? 1 : (children + perPage - 1) / perPage;
}

void PageSwiper::CheckButtons() {
    if (_previousPageButton)
        _previousPageButton->SetInteractable(_index != 0);
    if (_nextPageButton)
        _nextPageButton->SetInteractable(_index != _pageCount - 1);
}

void PageSwiper::OpenButtons() {
    if (_buttonsParent && _pageCount > 1)
        _buttonsParent->gameObject().SetActive(true);
}

void PageSwiper::GoToPreviousPage() {
    GoToPage(_index - 1);
}

void PageSwiper::GoToNextPage() {
    GoToPage(_index + 1);
}

void PageSwiper::GoToPage(int index) {
    _index = index;
    CheckButtons();
    // Measured from the starting position and not the current one, so a click during a move still
    // lands on a page. With a start of 0 and a step of 110, page 2 lies at -220.
    MoveToPosition(_startPos - _distanceBetweenPages * static_cast<float>(_index));
}

void PageSwiper::MoveToPosition(float x) {
    _moveTween.Kill();
    if (_gridLayout)
        _moveTween = engine::Tweens::LocalMoveX(_gridLayout->transform(), x, kMoveSeconds);
}

void PageSwiper::OnDestroy() {
    _moveTween.Kill();
    for (const auto& button : {_previousPageButton, _nextPageButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

}  // namespace Omber::Common::PageSwiper
