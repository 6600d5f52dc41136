/*
 * Reads back what the two list pages show and drives them as a user would, through control ids and
 * rows. An edit or a delete is two steps, selecting the row and then clicking the button, because
 * the click names no row and acts on the selection. Rows and counts come from the controls, not
 * from the document, so a test can compare what is shown with what is stored.
 */
#include "shell_fixture.hpp"

#include <cstddef>

namespace sortiecraft::shell {

using namespace resources;

// Serves list boxes and combo boxes alike; a control without rows gives an empty vector.
std::vector<std::string> Rows(const platform::RowControl& control) {
    std::vector<std::string> rows;
    for (int row = 0; row < control.rowCount(); ++row) {
        rows.push_back(control.rowText(row));
    }
    return rows;
}

std::vector<std::string> ShellTest::flightGroupRows() {
    return Rows(flightGroupsPage().listBox(IDC_FLIGHT_GROUP_LIST));
}

std::vector<std::string> ShellTest::radioMessageRows() {
    return Rows(radioMessagesPage().listBox(IDC_RADIO_MESSAGE_LIST));
}

std::string ShellTest::flightGroupCountText() {
    return flightGroupsPage().staticText(IDC_COUNT_TEXT).text();
}

std::string ShellTest::radioMessageCountText() {
    return radioMessagesPage().staticText(IDC_COUNT_TEXT).text();
}

void ShellTest::addFlightGroups(int count) {
    for (int i = 0; i < count; ++i) {
        flightGroupsPage().userClick(IDC_ADD_FLIGHT_GROUP);
    }
}

void ShellTest::addRadioMessages(int count) {
    for (int i = 0; i < count; ++i) {
        radioMessagesPage().userClick(IDC_ADD_RADIO_MESSAGE);
    }
}

void ShellTest::editFlightGroup(int row) {
    flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, row);
    flightGroupsPage().userClick(IDC_EDIT_FLIGHT_GROUP);
}

void ShellTest::editRadioMessage(int row) {
    radioMessagesPage().userSelectListRow(IDC_RADIO_MESSAGE_LIST, row);
    radioMessagesPage().userClick(IDC_EDIT_RADIO_MESSAGE);
}

// A group that others use brings up a question, so queue the answer with answerNextQuestion before
// calling this.
void ShellTest::deleteFlightGroup(int row) {
    flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, row);
    flightGroupsPage().userClick(IDC_DELETE_FLIGHT_GROUP);
}

void ShellTest::deleteRadioMessage(int row) {
    radioMessagesPage().userSelectListRow(IDC_RADIO_MESSAGE_LIST, row);
    radioMessagesPage().userClick(IDC_DELETE_RADIO_MESSAGE);
}

// Refers into the live document: a write through it goes past the editors and the pages.
RadioMessage& ShellTest::message(int slot) {
    return document().radioMessages[static_cast<std::size_t>(slot)];
}

} // namespace sortiecraft::shell
